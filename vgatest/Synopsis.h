/*
 * Holds the help texts of the two builds as compile-time constants, one of which main.cpp puts
 * into its program description.
 */
#pragma once

#include <string_view>

namespace vgatest {

// The beginning of --help of each build: its usage and what it shows.
inline constexpr std::string_view kEnglishSynopsis =
    "Usage: vgatest [host options]\n"
    "Thirty-one test pictures and screens in 16 colours for adjusting a monitor, one\n"
    "key each: F1 the help, Space the menu of all keys, Esc the end. Its screens are\n"
    "in English; vgatest-de shows them in German. It takes no program words.\n"
    "First try: vgatest --window\n"
    "More: man vgatest\n";

// Only the program names and the screen language differ from the English text, so a change to the
// keys or the picture count belongs in both.
inline constexpr std::string_view kGermanSynopsis =
    "Usage: vgatest-de [host options]\n"
    "Thirty-one test pictures and screens in 16 colours for adjusting a monitor, one\n"
    "key each: F1 the help, Space the menu of all keys, Esc the end. Its screens are\n"
    "in German; vgatest shows them in English. It takes no program words.\n"
    "First try: vgatest-de --window\n"
    "More: man vgatest\n";

}  // namespace vgatest
