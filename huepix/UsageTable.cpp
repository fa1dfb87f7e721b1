/*
 * Holds the text of the usage screen as one fixed table, handed out by reference so that the
 * caller prints it line by line in array order. A row is a card family, a column a resolution, and
 * a cell the mode number to type: 640 x 480 on a VESA card gives 3. Two numbers in a cell are
 * alternatives, and "nein" means that the card has no mode for that size.
 */
#include "huepix/UsageTable.h"

namespace huepix {

// The box table of the modes that serve each resolution on the common cards, then the example
// and the hint. The table only advises: no number is checked against it.
const std::array<std::string_view, kUsageLineCount>& UsageLines() {
  // Static storage keeps the returned reference valid after the call. The array size is fixed by
  // kUsageLineCount: one line too many does not compile, but one too few leaves an empty line at
  // the end, so change both together. The texts are UTF-8, where a box character or an umlaut
  // takes several bytes, so align the columns by characters and not by bytes. The box is 79
  // characters wide, which fits a text row of 80.
  static constexpr std::array<std::string_view, kUsageLineCount> kLines = {
      "┌───────────────┬─────────┬─────────┬─────────┬─────────┬──────────┬──────────┐",
      "│Auflösung:     │320 x 200│640 x 400│640 x 480│800 x 600│1024 x 768│1280 x1024│",
      "├───────────────┼─────────┼─────────┼─────────┼─────────┼──────────┼──────────┤",
      "│Vesa Standard  │      1  │       2 │       3 │       4 │        5 │      * 6 │",
      "│AHEAD A/B      │      1  │       7 │       8 │       9 │       10 │     nein │",
      "│ATI VGA Wonder │      1  │      11 │      12 │      13 │       14 │     nein │",
      "│Chips 82C452   │      1  │      15 │      16 │      19 │       20 │     nein │",
      "│Cirrus GD 542x │      1  │      21 │      22 │      23 │       24 │       25 │",
      "│Eizo MD-**     │      1  │      28 │      29 │      30 │     nein │     nein │",
      "│Everex EV-673  │      1  │      32 │      34 │      35 │     nein │     nein │",
      "│Genoa 5* - 6400│      1  │      40 │   41,42 │   45,46 │     nein │     nein │",
      "│NCR 77C22E 512K│      1  │      47 │      48 │      49 │     nein │     nein │",
      "│OAK(512 KB/1MB)│      1  │    nein │      50 │      51 │       52 │     nein │",
      "│Paradise       │      1  │      53 │      54 │      55 │       56 │     nein │",
      "│S3 928,911 -2MB│      1  │     nein│      57 │      58 │       59 │       60 │",
      "│Trident        │      1  │      61 │      62 │      63 │       64 │     nein │",
      "│Tseng          │      1  │      67 │   68,69 │   71,72 │  * 73,74 │  * 75,76 │",
      "│Video Seven    │      1  │      77 │      78 │      80 │       81 │     nein │",
      "└───────────────┴─────────┴─────────┴─────────┴─────────┴──────────┴──────────┘",
      "Beispiel: Parameter für eine Tsengkarte: HUEPIX 1 66 67 69 72 73 74",
      "Weitere Angaben unter F2 im Programm (Syntax HUEPIX 1).  (c) Tarvo ELECTRONIC",
  };
  return kLines;
}

}  // namespace huepix
