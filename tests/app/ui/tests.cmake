# The tray pictures are compared with the PNG files the icon renderer makes of their drawings.
target_compile_definitions(test_app_ui PRIVATE
    SENTINAX_ICON_RENDER_PATH="$<TARGET_FILE:sentinax-icon-render>"
    SENTINAX_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
add_dependencies(test_app_ui sentinax-icon-render)
