/*
 * Holds the notices, credits and captions that the screens quote, so that a wording is changed in
 * one place. Each constant is a view of a string literal, which lives for the whole run, and
 * inline lets many source files include the header and still share one object. The usage screen,
 * for one, ends with a credit taken from here.
 */
#pragma once

#include <string_view>

namespace svga {

// The maker's and author's own lines: copyright, address, credits and notices.
inline constexpr std::string_view kMenuCopyright = "Version 1.1  (c) Tarvo";
inline constexpr std::string_view kAuthorCopyright = "(c) Tarvo ELECTRONIC Entwicklung";
inline constexpr std::string_view kUsageCredit = "(c) Tarvo Entwicklung";
inline constexpr std::string_view kCaptionMark = " (c) Tarvo";
inline constexpr std::string_view kMakerName = "Tarvo ELECTRONIC GmbH";
inline constexpr std::string_view kMakerStreet = "Musterstraße 12";
inline constexpr std::string_view kMakerTown = "D-99999 Musterstadt";
inline constexpr std::string_view kMakerTownAndCountry = "D-99999 Musterstadt, Deutschland";
inline constexpr std::string_view kClosingLine =
    "SVGA Testprogramm 1.1  (c) Tarvo ELECTRONIC GmbH, D-99999 Musterstadt";
inline constexpr std::string_view kInfoTitle = "Copyright Info  V 1.1";
inline constexpr std::string_view kDriverCredit = "Grafiktreiber VGA16 (BGI) von SoftArt";
inline constexpr std::string_view kCardCreditLines[2] = {"Programm: Tarvo ELECTRONIC",
                                                         "Entwicklung, Version 1.1"};
// The size is written out by hand. A dropped comma joins two neighbouring literals into one line
// and leaves the last entry empty, without a compile error.
inline constexpr std::string_view kCopyingNotice[4] = {
    "Dieses Programm darf für den eigenen Werkstattgebrauch kopiert",
    "werden. Weitergabe an Dritte und Verkauf nur mit schriftlicher",
    "Genehmigung der Tarvo ELECTRONIC GmbH.", "Alle Rechte vorbehalten."};
inline constexpr std::string_view kLegalNotice[3] = {
    "Für Schäden an Monitor, Grafikkarte oder Rechner, die durch falsch gewählte Modi",
    "entstehen, übernimmt die Tarvo ELECTRONIC GmbH keine Haftung.",
    "Die Benutzung erfolgt auf eigene Gefahr."};

}  // namespace svga
