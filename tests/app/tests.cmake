target_compile_definitions(test_app PRIVATE SENTINAX_CLIENT_PATH="$<TARGET_FILE:sentinax>")
add_dependencies(test_app sentinax)
