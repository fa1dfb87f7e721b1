#include "platform/fonts/generator/StrokeFontDefinition.h"

namespace fontgen {

// Widths are chosen so that the programs' layouts fit: ~80-character lines of LITT at size 5,
// "Testprogramm" in TRIP inside its frame, the logo word in EURO inside its black field. LITT's
// blank is wider than Hershey's, so that texts with blanks for numbers to be drawn into
// ("F4 Modi 1 (  )") leave room for them where the menus put them.
const std::vector<StrokeFontDefinition>& StrokeFontDefinitions() {
  static const std::vector<StrokeFontDefinition> definitions = {
      {1,
       "TRIP",
       "kTriplex",
       "TriplexImage",
       "rowmant.jhf",
       {{"^", "timesg.jhf"}},
       "timesg.jhf",
       kSymbolGreekOrder,
       24,
       7,
       3,
       4},
      {2,
       "LITT",
       "kSmall",
       "SmallImage",
       "rowmans.jhf",
       {{"^", "futural.jhf"}},
       "greeks.jhf",
       kHersheyGreekOrder,
       7,
       2,
       9,
       10,
       140},
      {3,
       "SANS",
       "kSansSerif",
       "SansSerifImage",
       "futural.jhf",
       {},
       "greeks.jhf",
       kHersheyGreekOrder,
       25,
       7,
       9,
       10},
      {9,
       "EURO",
       "kEuro",
       "EuroImage",
       "futuram.jhf",
       {{"{}", "futural.jhf"}},
       "greeks.jhf",
       kHersheyGreekOrder,
       45,
       10,
       5,
       8},
  };
  return definitions;
}

}  // namespace fontgen
