// Renews the lists the docs hold as the tables give them (DocLists.h): each between its
// marker lines, the rest of the doc left as it is.
//   renew_doc_lists SOURCE_DIR
// Prints the docs it changed; exit code 1 when a doc lacks the markers of its list.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "docs/check/DocLists.h"
#include "docs/check/MarkedBlocks.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: renew_doc_lists SOURCE_DIR\n";
    return 2;
  }
  const std::filesystem::path source = argv[1];
  int faults = 0;
  for (const docs::DocList& list : docs::DocLists()) {
    const std::filesystem::path path = source / list.file;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << list.file << ": cannot be read\n";
      ++faults;
      continue;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const std::optional<std::string> renewed = docs::ReplaceBlock(text, list.name, list.render());
    if (!renewed) {
      std::cerr << list.file << ": no lines \"generated: " << list.name
                << "\" and \"end: " << list.name << "\" around its list\n";
      ++faults;
      continue;
    }
    if (*renewed == text) continue;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << *renewed;
    out.close();
    if (!out) {
      std::cerr << list.file << ": cannot be written\n";
      ++faults;
      continue;
    }
    std::cout << "renewed " << list.file << " (" << list.name << ")\n";
  }
  return faults == 0 ? 0 : 1;
}
