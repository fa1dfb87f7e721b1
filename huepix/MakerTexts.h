/*
 * Keeps the shared wording in one place as views of string literals, which stay valid for the
 * whole run.
 */
#pragma once

#include <string_view>

namespace huepix {

// The maker's and author's lines that several screens show.
inline constexpr std::string_view kCopyrightMark = "(c) Tarvo ELECTRONIC";
inline constexpr std::string_view kMakerName = "Tarvo ELECTRONIC G m b H";
// The ß takes two bytes in UTF-8, so size() gives 16 for 15 visible characters.
inline constexpr std::string_view kMakerStreet = "Musterstraße 12";
inline constexpr std::string_view kMakerTown = "D-99999 Musterstadt";
inline constexpr std::string_view kMakerTownAndCountry = "D-99999 Musterstadt, Deutschland";
// ExitToDos prints this in text mode 3; its 66 characters fit one 80-column row.
inline constexpr std::string_view kClosingLine =
    "HUEPIX Testprogramm (c) Tarvo ELECTRONIC GmbH, D-99999 Musterstadt";
inline constexpr std::string_view kInfoTitle = "Copyright-Info Version 1.0";
inline constexpr std::string_view kDriverCredit = "Grafiktreiber VGA256: SoftArt";
inline constexpr std::string_view kAuthorCopyright = "(c) Tarvo ELECTRONIC Entwicklung";
inline constexpr std::string_view kAuthorTownAndCountry = "D-99999 Musterstadt, Deutschland";

}  // namespace huepix
