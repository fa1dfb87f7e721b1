#include "platform/fonts/generator/StrokeFontDefinition.h"

namespace fontgen {

// Widths are chosen so that the programs' layouts fit: ~80-character lines of LITT at size 5,
// "Testprogramm" in TRIP inside its frame, the logo word in EURO inside its black field. LITT's
// blank is wider than Hershey's, so that texts with blanks for numbers to be drawn into
// ("F4 Modi 1 (  )") leave room for them where the menus put them. LITT's letters are drawn on
// the pixel grid of its design size (data/litt.txt); its x units are tenths of a design pixel,
// which keeps the Hershey design's width of 9/10 (3/5 x 3/2) for the glyphs it takes over.
const std::vector<StrokeFontDefinition>& StrokeFontDefinitions() {
  static const std::vector<StrokeFontDefinition> definitions = {
      {.number = 1,
       .fileName = "TRIP",
       .imageName = "kTriplex",
       .function = "TriplexImage",
       .letters = "rowmant.jhf",
       .borrowed = {{"^", "timesg.jhf"}},
       .greek = "timesg.jhf",
       .greekLetters = kSymbolGreekOrder,
       .capPixels = 24,
       .descenderPixels = 7,
       .widthNumerator = 3,
       .widthDenominator = 4},
      {.number = 2,
       .fileName = "LITT",
       .imageName = "kSmall",
       .function = "SmallImage",
       .letters = "rowmans.jhf",
       .borrowed = {{"^", "futural.jhf"}},
       .greek = "greeks.jhf",
       .greekLetters = kHersheyGreekOrder,
       .capPixels = 7,
       .descenderPixels = 2,
       .widthNumerator = 3,
       .widthDenominator = 5,
       .blankPercent = 140,
       .xScaleNumerator = 3,
       .xScaleDenominator = 2,
       .pixelGlyphs = "litt.txt"},
      {.number = 3,
       .fileName = "SANS",
       .imageName = "kSansSerif",
       .function = "SansSerifImage",
       .letters = "futural.jhf",
       .borrowed = {},
       .greek = "greeks.jhf",
       .greekLetters = kHersheyGreekOrder,
       .capPixels = 25,
       .descenderPixels = 7,
       .widthNumerator = 9,
       .widthDenominator = 10},
      {.number = 9,
       .fileName = "EURO",
       .imageName = "kEuro",
       .function = "EuroImage",
       .letters = "futuram.jhf",
       .borrowed = {{"{}", "futural.jhf"}},
       .greek = "greeks.jhf",
       .greekLetters = kHersheyGreekOrder,
       .capPixels = 45,
       .descenderPixels = 10,
       .widthNumerator = 5,
       .widthDenominator = 8},
  };
  return definitions;
}

}  // namespace fontgen
