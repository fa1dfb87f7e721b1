/*
 * Turns a graphics mode number into the line of text that describes it. The lines sit in a
 * constant array in mode order, and the lookup checks the number, then takes it less one as the
 * index. The number printed in each line is plain text that nothing here compares with the
 * position, so order and numbering have to be kept in step by hand. No state is kept, so lookups
 * can come in any order.
 */
#include "svga/ModeTable.h"

#include <array>

namespace svga {
namespace {

// One row more than kModeCount fails to compile, but one too few leaves an empty view at the end,
// so a new mode needs its row and the count changed together. A row put in the middle moves the
// modes after it up by one.
constexpr std::array<std::string_view, kModeCount> kModeRows = {
    " 1:  320 x 200  IBM EGA, IBM VGA  (alle Karten) (Genoa ?)",
    " 2:  640 x 200  IBM EGA, IBM VGA (alle Karten) (Genoa ?)",
    " 3:  640 x 350  IBM EGA, IBM VGA (alle Karten)",
    " 4:  640 x 480  IBM VGA  (alle Karten)",
    " 5:  800 x 600  Vesa Standard (256 KB)",
    " 6: 1024 x 768  Vesa Standard (512 KB)",
    " 7: 1280 x 1024 Vesa Standard   (1 MB)",
    " 8:  800 x 600  Ahead A, Ahead B [AHEADA AHAEDB]",
    " 9: 1024 x 768  Ahead A, Ahead B [AHEADA AHEADB]",
    "10:  800 x 600  ATI  [ATI1, ATI2] ATI3]",
    "11: 1024 x 768  ATI Wonder (Rev.V4)",
    "12:  800 x 600  CHIPS (CHIPS) [82C451, 82C452]",
    "13:  800 x 600  CHIPS (VESA) [82C451, 82C452] ",
    "14:  960 x 720  CHIPS VGA (512KB) [82C452]",
    "15: 1024 x 768  CHIPS VGA (512KB) [82C452]",
    "16:  720 x 540  CIRRUS, STB AutoVGA [CL-GD510A/520A, CL-GD5320]",
    "17:  800 x 600  CIRRUS, STB AutoVGA [CL-GD510A/520A, CL-GD5320]",
    "18: 1024 x 768  CIRRUS, STB AutoVGA [CL-GD510A/520A, CL-GD5420]",
    "19: 1280 x 1024 CIRRUS, STB AutoVGA [CL-GD510A/520A, CL-GD5420]",
    "20:  ??? x ???  EIZO MD-B10 mit EIZO (VFONT ??.)",
    "21:  800 x 600  EIZO MD-B07 ",
    "22:  800 x 600  EIZO MD-B10 ",
    "23: 1024 x 768  EIZO MD-B10 ",
    "24:  800 x 600  Everex alle ",
    "25: 1024 x 768  Everex EV - 673 ",
    "26:  512 x 512  GENOA 5xxx, Modell 6100 [GVGA] (5 Modi keine Funktion)",
    "27:  640 x 480  GENOA 4850, Modelle 5xxx und 6xxx [GVGA]",
    "28:  640 x 528  GENOA 4850 ",
    "29:  720 x 512  GENOA 5xxx, Modell 6100 [GVGA] (5 Modi keine Funktion)",
    "30:  752 x 410  GENOA 4850",
    "31:  800 x 600  GENOA 5xxx",
    "32:  800 x 600  GENOA 4850, Modelle 6xxx [GVGA]",
    "33:  912 x 480  GENOA 4850 ",
    "34: 1024 x 768  GENOA 5200-10, 5400-10 ",
    "35: 1024 x 768  GENOA 6400 [GVGA]",
    "36:  800 x 600  NCR V77C22E",
    "37: 1024 x 768  NCR V77C22E",
    "38:  800 x 600  OAK VGA [OTI037C, OTI067C]",
    "39: 1024 x 768  OAK VGA (512KB) [OTI067C] ",
    "40: 1280 x 1024 OAK VGA ( 1 MB)",
    "41:  800 x 600  PARADISE [PVGA1A, 90C30]",
    "42: 1024 x 768  PARADISE VGA 1024 (512KB) [PVGA1A, 90C30]",
    "43: 1280 x 1024 PARADISE VGA WD 90C30 WD 90C31",
    "44:  800 x 600  S 3 (1 MB) [911, 928, 801]",
    "45: 1024 x 768  S 3 (1 MB) [911, 928, 801]",
    "46: 1280 x 1024 S 3 (1 MB) [911, 928, 801]",
    "47:  800 x 600  TRIDENT [TVGA8800, TVGA8900]",
    "48: 1024 x 768  TRIDENT TVGA 88xx 89xx (512KB) [TVGA88.89.]",
    "49:  640 x 480  TSENG LABS [ET3000, ET4000] ",
    "50:  720 x 512  nicht [ET3000](d)",
    "51:  800 x 600  TSENG LABS  [ET3000, ET4000]",
    "52: 1024 x 768  TSENG LABS EVA/1024 [ET3000]",
    "53: 1024 x 768  TSENG LABS MEGA-EVA/1024 [ET4000]",
    "54: 1280 x 1024  TSENG LABS ET4000 [ET4000] (OEM Karten austesten ?)",
    "55: 1600 x 1024  TSENG LABS ET4000 [ET4000] (OEM Karten austesten ?)",
    "56:  720 x 540  VIDEO SEVEN  [V7VGA] ",
    "57:  752 x 410  VIDEO SEVEN  [V7VGA] ",
    "58:  800 x 600  VIDEO SEVEN  [V7VGA] ",
    "59: 1024 x 768  VIDEO SEVEN VGA 1024i, V-RAM (512KB)",
};

}  // namespace

std::string_view ModeTableRow(int mode) {
  // Numbers outside 1 to 59 give an empty view. The check has to come before the cast, because
  // mode 0 less one would become a huge unsigned index. Mode 59 reads index 58, the last row.
  if (mode < 1 || mode > kModeCount) return {};
  return kModeRows[static_cast<std::size_t>(mode - 1)];
}

}  // namespace svga
