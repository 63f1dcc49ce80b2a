# The configuration tree: its layout and item model need QtCore only; the view needs widgets.
add_library(q5configtree STATIC
  ${CMAKE_CURRENT_LIST_DIR}/config_tree_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/config_tree_model.cpp
)
target_include_directories(q5configtree PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(q5configtree PUBLIC Qt6::Core)

if(TARGET Qt6::Widgets)
  add_library(q5configtreewidget STATIC
    ${CMAKE_CURRENT_LIST_DIR}/config_tree_source.cpp
    ${CMAKE_CURRENT_LIST_DIR}/config_tree_widget.cpp
  )
  target_link_libraries(q5configtreewidget PUBLIC q5configtree q5model Qt6::Widgets)
endif()
