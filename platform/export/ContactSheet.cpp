/*
 * Builds one HTML index page for a folder of exported pictures and writes it there.
 * WriteContactSheet collects the manifests of the folder's subfolders, ContactSheetHtml turns them
 * into a single string, and AddPicture appends one figure for each picture to it. The page is
 * rebuilt from what the manifests on disk say, so a program's manifest has to be written before
 * the sheet if its new pictures are to show. Text taken from a manifest goes through Escaped
 * before it enters the page.
 */
#include "platform/export/ContactSheet.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/export/Manifest.h"
#include "platform/host/ReplacingFile.h"

namespace exporter {
namespace {

// Leaves the body and html elements open; ContactSheetHtml closes them. The class names sheet and
// failure are spelled again in the code below, so a rename has to change both places.
constexpr std::string_view kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Test pictures</title>
<style>
body { font-family: sans-serif; background: #202020; color: #e8e8e8; margin: 1em 2em; }
h2 { border-bottom: 1px solid #606060; padding-bottom: 0.2em; }
a { color: #9cc8ff; }
.sheet { display: flex; flex-wrap: wrap; gap: 14px; }
figure { margin: 0; width: 324px; background: #303030; padding: 6px; }
figure img { display: block; max-width: 320px; max-height: 256px; width: auto; height: auto;
             border: 2px solid #000; background: #000; }
figcaption { font-size: 0.85em; margin-top: 0.4em; line-height: 1.4; }
.failure { width: 300px; min-height: 80px; padding: 10px; background: #502020;
           font-family: monospace; white-space: pre-wrap; }
code { background: #404040; padding: 0 0.2em; }
</style>
</head>
<body>
<h1>Test pictures</h1>
<p>Each picture is the screen that the program shows after the keys under it, typed from its
start (for example <code>svga --headless --keys="F7" --shots=DIR 4 5 6 7</code>). A running
picture is shown as stills after a number of passes. Click a picture for the full file.</p>
)";

// Escapes both kinds of quote as well, because the result is used inside attribute values and not
// only as element text. Working character by character means that the ampersands it adds are not
// escaped a second time.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The result is already HTML, so it must not go through Escaped, which would break up the entity.
std::string Size(int width, int height) {
  return std::to_string(width) + " &times; " + std::to_string(height);
}

// Expects a name that ends in .png, since the last four characters are cut off unchecked:
// 04-a-b-320x200.png gives 04-a-b-320x200.txt.
std::string TextFileName(const std::string& png) {
  return png.substr(0, png.size() - std::string_view(".png").size()) + ".txt";
}

void AddPicture(std::string& html, const std::string& program, const ExportedPicture& picture,
                std::size_t numberDigits) {
  const PlannedPicture& planned = picture.planned;
  std::string number = std::to_string(planned.number);
  // Pads to the common width, so 7 becomes 07 with two digits. The size test also keeps the
  // unsigned subtraction from wrapping when the number is already longer.
  if (number.size() < numberDigits) number.insert(0, numberDigits - number.size(), '0');
  html += "<figure>";
  if (picture.file.empty()) {
    html += "<div class=\"failure\">" + Escaped(picture.failure) + "</div>";
  } else {
    // Relative to the folder that holds the page, hence the program's folder in front. The image
    // and the link around it use the same file.
    const std::string href = Escaped(program + "/" + picture.file);
    html += "<a href=\"" + href + "\"><img src=\"" + href + "\" alt=\"" + Escaped(planned.name) +
            "\" loading=\"lazy\"></a>";
  }
  html += "<figcaption><b>" + number + " " + Escaped(planned.name) + "</b><br>";
  html += "keys <code>" + Escaped(planned.keys.empty() ? "(none)" : planned.keys) + "</code><br>";
  if (planned.width > 0 && planned.height > 0) {
    html += Size(planned.width, planned.height);
    // The file's own size is added only where scaling or stretching changed it: a 320 by 200
    // picture written as 640 by 400 shows both sizes.
    if (!picture.file.empty() &&
        (picture.written.width != planned.width || picture.written.height != planned.height)) {
      html += ", file " + Size(picture.written.width, picture.written.height);
    }
  } else {
    html += "not drawn with these command words";
  }
  // The .txt is written together with the PNG, so a text screen without a PNG gets no link to one.
  if (planned.kind == ScreenKind::Text && !picture.file.empty()) {
    html += " &middot; <a href=\"" + Escaped(program + "/" + TextFileName(picture.file)) +
            "\">text</a>";
  }
  html += "</figcaption></figure>\n";
}

}  // namespace

std::string ContactSheetHtml(std::span<const ProgramExport> programs) {
  std::string html(kHead);
  for (const ProgramExport& exported : programs) {
    html += "<section>\n<h2>" + Escaped(exported.program);
    if (!exported.words.empty()) html += " " + Escaped(exported.words);
    html += "</h2>\n<div class=\"sheet\">\n";
    // The widest number sets the padding for the whole section: a highest number of 42 gives two
    // digits, 100 gives three. Starting from 0 also covers a program with no pictures.
    int highest = 0;
    for (const ExportedPicture& picture : exported.pictures) {
      highest = std::max(highest, picture.planned.number);
    }
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(highest).size());
    for (const ExportedPicture& picture : exported.pictures) {
      AddPicture(html, exported.program, picture, digits);
    }
    html += "</div>\n</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

void WriteContactSheet(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> programFolders;
  std::error_code error;
  // Entries that cannot be looked at (a symbolic link loop, a folder without permission) are
  // left out.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    // Kept apart from `error`, which ends the loop: one entry that cannot be examined must not
    // hide the ones after it.
    std::error_code ignored;
    // The folder name becomes part of the links, and Escaped does no URL encoding, so names with
    // blanks or percent signs are passed over, as are those that start with a dot.
    if (entry->is_directory(ignored) && IsPlainFileName(entry->path().filename().string())) {
      programFolders.push_back(entry->path());
    }
  }
  // Directory iteration has no defined order; sorting keeps the sections in the same order from
  // one export to the next.
  std::sort(programFolders.begin(), programFolders.end());
  std::vector<ProgramExport> programs;
  for (const std::filesystem::path& programFolder : programFolders) {
    if (std::optional<ProgramExport> exported = ReadManifest(programFolder)) {
      // The folder's own name, whatever the manifest says, is what the links need.
      exported->program = programFolder.filename().string();
      programs.push_back(std::move(*exported));
    }
  }
  // Also written when no program was found or the folder could not be listed; the page then has
  // its heading and no sections.
  host::ReplaceFile(folder / kContactSheetName, ContactSheetHtml(programs));
}

}  // namespace exporter
