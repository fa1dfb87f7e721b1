#pragma once

#include <string>
#include <vector>

namespace fontgen {

// Where a stroked font's glyphs come from and how it is measured.
struct StrokeFontDefinition {
  int number = 0;
  std::string fileName;   // 4 letters, such as "LITT"
  std::string imageName;  // the C++ name of the generated image
  std::string function;   // the FontImages.h function that returns it
  std::string letters;    // Hershey file of codes 32..126
  struct Borrowed {
    std::string characters;
    std::string file;
  };
  std::vector<Borrowed> borrowed;  // ASCII glyphs taken from another Hershey file
  std::string greek;               // Hershey file of the Greek letters
  std::string greekLetters;        // its characters for the codes of kGreekCodes, in order
  int capPixels = 0;               // at design size
  int descenderPixels = 0;
  int widthNumerator = 1;  // the font's width against the Hershey design
  int widthDenominator = 1;
  int blankPercent = 100;  // the blank's width against the Hershey design
  // Font x units per Hershey half unit (LITT counts tenths of a design pixel across).
  int xScaleNumerator = 1;
  int xScaleDenominator = 1;
  // A file of glyphs drawn on the design pixel grid that replace the Hershey ones; empty for
  // none.
  std::string pixelGlyphs = "";
};

// CP437 codes of the Greek letters: α Γ π Σ σ µ τ Φ Θ Ω δ φ ε.
inline constexpr int kGreekCodes[] = {224, 226, 227, 228, 229, 230, 231,
                                      232, 233, 234, 235, 237, 238};

// The Greek letters in the two layouts of the Hershey Greek files.
inline constexpr const char* kHersheyGreekOrder = "aCpRrlsUHXdue";
inline constexpr const char* kSymbolGreekOrder = "aGpSsmtFQWdfe";

// Mathematical signs from the Hershey file mathlow.jhf: CP437 code and its character there.
struct MathSign {
  int code;
  char character;
};
inline constexpr MathSign kMathSigns[] = {
    {236, '_'},   // ∞
    {239, 'g'},   // ∩
    {240, '@'},   // ≡
    {241, '!'},   // ±
    {242, '\''},  // ≥
    {243, '&'},   // ≤
    {246, 'x'},   // ÷
    {248, '`'},   // °
    {251, 'b'},   // √
};
inline constexpr const char* kMathFile = "mathlow.jhf";

const std::vector<StrokeFontDefinition>& StrokeFontDefinitions();

}  // namespace fontgen
