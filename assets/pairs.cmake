# The memory game's cards: pairs/cards.json lists each card's picture (pairs/cards/<file>.svg,
# rendered to PNG) and name; every card also gets a little tune of its own, synthesised by
# tools/sfx into pairs/sounds/<file>.wav.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

set(_pairs ${CMAKE_CURRENT_LIST_DIR}/pairs)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pairs}/cards.json)
file(READ ${_pairs}/cards.json _cards_json)
string(JSON _card_count LENGTH "${_cards_json}")
math(EXPR _card_last "${_card_count} - 1")

set(_card_files "")
set(_card_sounds "")
foreach(i RANGE ${_card_last})
  string(JSON file GET "${_cards_json}" ${i} file)
  list(APPEND _card_files ${file})
  list(APPEND _card_sounds ${PLUMWICK_ASSETS_OUT}/pairs/sounds/${file}.wav)
  plumwick_render_svg(${_pairs}/cards/${file}.svg pairs/cards/${file}.png 320 320)
endforeach()

plumwick_copy_asset(${_pairs}/cards.json pairs/cards.json)
add_custom_command(OUTPUT ${_card_sounds}
  COMMAND plumwick_sfx --cards ${PLUMWICK_ASSETS_OUT}/pairs/sounds ${_card_files}
  DEPENDS plumwick_sfx
  COMMENT "Synthesising the card tunes"
  VERBATIM)
list(APPEND PLUMWICK_CONTENT_OUTPUTS ${_card_sounds})
