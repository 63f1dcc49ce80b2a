# The desktop windows: main window, codeplug window, dialogs and the pager link's desktop host.
# Built once the language pack is.
if(TARGET Qt6::Widgets AND TARGET q5lang)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
  add_library(q5desktop STATIC
    ${CMAKE_CURRENT_LIST_DIR}/desktop_pager_link.cpp
    ${CMAKE_CURRENT_LIST_DIR}/empty_setting_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/file_chooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/form_codeplug.cpp
    ${CMAKE_CURRENT_LIST_DIR}/main_form.cpp
    ${CMAKE_CURRENT_LIST_DIR}/port_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/port_setting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_frequency_check.cpp
    ${CMAKE_CURRENT_LIST_DIR}/security_dialog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/shared_value_table.cpp
    ${CMAKE_CURRENT_LIST_DIR}/single_instance.cpp
  )
  target_include_directories(q5desktop PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(q5desktop PUBLIC q5lang q5link q5configtreewidget q5model Qt6::Widgets
                                         Qt6::Network)
  target_link_libraries(q5desktop PUBLIC q5messagebox)  # the on-screen message boxes
endif()
