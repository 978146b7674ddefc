# Sound effects and the memory-game music, synthesised by tools/sfx.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

# One file per value of the sound enumeration, named exactly after it; then the variants of
# the effects played from a list (name_1, name_2, ...), and the music.
set(PLUMWICK_SOUNDS
  Click Slash ScreenShots SelectColor soundSelect soundCorrect soundWrong soundTimeUp
  soundLevelUp soundGameOver soundVictory ScreenshotSaved ScreenshotShared FinishDrawing
  OnFill OnBrush SaveDraw TrashBin Undo PenMode FillMode BrushMode PatternMode GlitterMode
  StickerMode MarkerMode Explosion Mecha PaintSize askyourparent zoom
  FinishDrawing_1 FinishDrawing_2 FinishDrawing_3 Explosion_1 Explosion_2 Mecha_1
  music_loop)

set(_sound_files "")
foreach(name ${PLUMWICK_SOUNDS})
  list(APPEND _sound_files ${PLUMWICK_ASSETS_OUT}/sounds/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${_sound_files}
  COMMAND plumwick_sfx ${PLUMWICK_ASSETS_OUT}/sounds
  DEPENDS plumwick_sfx
  COMMENT "Synthesising sounds"
  VERBATIM)
list(APPEND PLUMWICK_CONTENT_OUTPUTS ${_sound_files})
