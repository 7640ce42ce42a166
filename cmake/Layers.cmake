find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every target shares: the include root, the vocabulary libraries and their precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
if(MARLOX_SANITIZE)
    # Each program of the sanitize build compiles in the sanitizers' defaults.
    target_sources(common INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/SanitizerOptions.cpp>)
endif()

file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# marlox_layer(NAME FOLDER [LIBRARY...]): a library of every source under FOLDER, standing on the libraries.
function(marlox_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PUBLIC common ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
