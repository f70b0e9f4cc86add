target_link_libraries(test_tools PRIVATE sentinax_demo sentinax_diag)
target_compile_definitions(test_tools PRIVATE
    SENTINAX_DEMO_SERVICE_PATH="$<TARGET_FILE:sentinax-demo-service>"
    SENTINAX_DIAG_PATH="$<TARGET_FILE:sentinax-diag>")
add_dependencies(test_tools sentinax-demo-service sentinax-diag)
target_compile_definitions(test_tools PRIVATE
    SENTINAX_DEMO_SCENARIO_EXAMPLE="${CMAKE_SOURCE_DIR}/tools/cenario-exemplo.json")
