# The README of the installed package, made from the project's README.md: the parts between
# "<!-- sources -->" and "<!-- /sources -->" (building, tests, the source layout) and the images
# stay out; the text between "<!-- installed:" and "-->" (hidden in the sources) comes in; runs
# of blank lines become one.
/^<!-- sources -->$/ { sources = 1; next }
/^<!-- \/sources -->$/ { sources = 0; next }
/^<!-- installed:$/ { installed = 1; next }
installed && /^-->$/ { installed = 0; next }
sources || /^!\[/ { next }
{
  if ($0 == "" && blank) next
  blank = ($0 == "")
  print
}
