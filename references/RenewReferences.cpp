// Draws every reference picture anew, writes the table and the images of the pictures that
// changed, and a page that shows each changed picture beside its former reference.
//
//   renew_references REFERENCES_DIR REVIEW_DIR
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/export/PictureFile.h"
#include "references/PictureDifference.h"
#include "references/PictureHash.h"
#include "references/ReferencePrograms.h"
#include "references/ReferenceTable.h"

namespace {

using references::ReferenceRow;

// One entry of the page. Besides the two texts named below, `what` can be "image restored", for a
// picture whose row is unchanged but whose stored image was gone.
struct Change {
  std::string program;
  std::string name;
  std::string what;  // "changed: N pixels differ", "new"
};

std::string HtmlEscaped(const std::string& text) {
  std::string escaped;
  // Each character is replaced in a single pass, so the ampersands of the inserted entities aren't
  // escaped again: "a<b&c" becomes "a&lt;b&amp;c".
  for (const char c : text) {
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else if (c == '&') {
      escaped += "&amp;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Must run after the images are written into the review folder, because it links only to files it
// finds there.
void WriteReviewPage(const std::filesystem::path& review, const std::vector<Change>& changes,
                     const std::vector<std::string>& removed) {
  std::ofstream page(review / "index.html", std::ios::trunc);
  page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Changed pictures</title>\n"
          "<style>body{font-family:sans-serif;background:#222;color:#ddd}"
          "img{image-rendering:pixelated;border:1px solid #555;max-width:32%}"
          "figure{margin:0 0 2em 0}</style></head><body>\n"
       << "<h1>" << changes.size() << " changed or new pictures, " << removed.size()
       << " removed</h1>\n<p>Reference, now, difference (changed pixels in red).</p>\n";
  for (const Change& change : changes) {
    const std::string base = change.program + "/" + change.name;
    page << "<figure><figcaption>" << HtmlEscaped(base) << ": " << HtmlEscaped(change.what)
         << "</figcaption>\n";
    // A new picture may lack a reference or difference image; it then shows only what exists. The
    // links are relative to the page, which lies at the top of the review folder.
    for (const char* suffix : {"-reference.png", "-now.png", "-difference.png"}) {
      if (std::filesystem::exists(review / change.program / (change.name + suffix))) {
        page << "<img src=\"" << HtmlEscaped(base + suffix) << "\" alt=\"" << suffix << "\">";
      }
    }
    page << "</figure>\n";
  }
  for (const std::string& name : removed) page << "<p>removed: " << HtmlEscaped(name) << "</p>\n";
  page << "</body></html>\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: renew_references REFERENCES_DIR REVIEW_DIR\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path review = argv[2];
  const std::filesystem::path tableFile = folder / "pictures.tsv";
  const std::filesystem::path images = folder / "images";

  // Starts as the former table and shrinks as pictures are drawn; what is left at the end is no
  // longer drawn. Without a table file it stays empty and each picture counts as not the same.
  std::map<std::pair<std::string, std::string>, ReferenceRow> before;
  std::string error;
  if (std::filesystem::exists(tableFile)) {
    const auto rows = references::ReadReferenceTable(tableFile, error);
    if (!rows) {
      std::cerr << "renew_references: " << error << '\n';
      return 1;
    }
    for (const ReferenceRow& row : *rows) before[{row.program, row.name}] = row;
  }
  std::error_code ignored;
  // The review folder is emptied with everything in it, so that no image of an earlier run appears
  // on the new page. It must not be a folder that holds anything else. This comes after the table
  // has been read, so a malformed table leaves the former review in place.
  std::filesystem::remove_all(review, ignored);
  std::filesystem::create_directories(review, ignored);

  std::vector<ReferenceRow> table;
  std::vector<Change> changes;
  try {
    for (const references::ReferenceProgram& program : references::ReferencePrograms()) {
      std::cerr << "renew_references: " << program.folder << '\n';
      std::filesystem::create_directories(images / program.folder, ignored);
      references::DrawReferencePictures(program, [&](const references::DrawnPicture& picture) {
        ReferenceRow row{program.folder, picture.name, picture.exitCode,
                         references::HashText(references::ScreenHash(picture.screen))};
        const std::filesystem::path stored = images / program.folder / picture.name;
        const auto old = before.find({row.program, row.name});
        // The whole row is compared, so a changed exit code alone makes the picture count as
        // changed, even with an equal hash.
        const bool same = old != before.end() && old->second == row;
        if (old != before.end()) before.erase(old);
        // Unchanged pictures are added as well, since the table is written afresh from these rows,
        // in drawing order.
        table.push_back(row);
        if (same && std::filesystem::exists(stored.string() + ".png")) return;
        // Has to come before the stored image is overwritten below; afterwards the picture would
        // be compared with itself. The extension is appended as text, so a dot within a picture's
        // name does no harm.
        const std::string account = references::WritePictureDifference(
            picture.screen, stored.string() + ".png", review / program.folder, picture.name);
        changes.push_back({program.folder, picture.name,
                           same ? "image restored"
                                : (account.starts_with("no reference") ? std::string("new")
                                                                       : "changed: " + account)});
        exporter::WritePictureFiles(stored, picture.screen, {});
      });
    }
  } catch (const std::runtime_error& failure) {  // a file not written, a name twice
    std::cerr << "renew_references: " << failure.what() << '\n';
    // Leaves before the table is written, so the former table stays. Images already renewed in
    // this run are not put back.
    return 1;
  }

  std::vector<std::string> removed;
  for (const auto& [key, row] : before) {
    removed.push_back(key.first + "/" + key.second);
    const std::filesystem::path stored = images / key.first / key.second;
    // Both kinds of file are tried, and one that doesn't exist is no error.
    std::filesystem::remove(stored.string() + ".png", ignored);
    std::filesystem::remove(stored.string() + ".txt", ignored);
  }
  // Written only after all programs have been drawn, so the table never holds just a part of the
  // runs.
  if (!references::WriteReferenceTable(tableFile, table)) {
    std::cerr << "renew_references: cannot write " << tableFile.string() << '\n';
    return 1;
  }
  WriteReviewPage(review, changes, removed);
  std::cout << table.size() << " pictures, " << changes.size() << " changed or new, "
            << removed.size() << " removed; look at " << (review / "index.html").string()
            << " before committing\n";
  return 0;
}
