# The sources of the font generator, for the build itself and for the native build of the tool
# that a cross build (the web build) runs.
set(font_generator_sources
  ${CMAKE_CURRENT_LIST_DIR}/BitmapFontBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoxDrawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontGenerator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontImageWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Glyph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlyphRecipes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HersheyReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PixelGlyphs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PsfReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SourceWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StrokeFontBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StrokeFontDefinition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../host/Cp437.cpp
)
get_filename_component(font_generator_include_dir ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
