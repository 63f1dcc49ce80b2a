# The language pack, message service and tone player: QtCore only, so the command line uses
# them too.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET GLOBAL fluidsynth)

add_library(q5lang STATIC
  code_message_decision.cpp
  code_message_service.cpp
  fluidsynth_tone_player.cpp
  lang_pack.cpp
  language_file_text.cpp
  language_line_rules.cpp
)
target_include_directories(q5lang PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(q5lang PUBLIC Qt6::Core q5model PRIVATE PkgConfig::FLUIDSYNTH)
target_compile_definitions(q5lang PRIVATE
  Q5QEL_INSTALLED_DATA_PATH="${CMAKE_INSTALL_PREFIX}/${Q5QEL_INSTALL_DATA_DIR}")

# The message box on screen.
if(TARGET Qt6::Widgets)
  add_library(q5messagebox STATIC
    widget_message_box_presenter.cpp
  )
  target_include_directories(q5messagebox PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(q5messagebox PUBLIC q5lang Qt6::Widgets)
endif()
