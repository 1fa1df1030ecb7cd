# Debian has no ICU or GoogleTest for MinGW, so a cross build makes them from Debian's source packages.

set(runtime_folders)
foreach(library libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    cmake_path(GET path PARENT_PATH folder)
    list(APPEND runtime_folders ${folder})
endforeach()

if(NOT ICU_ROOT)
    set(ICU_ROOT $ENV{ICU_ROOT})
endif()
if(ICU_ROOT)
    find_package(ICU 60 REQUIRED COMPONENTS uc io)
    list(APPEND runtime_folders ${ICU_ROOT}/bin ${ICU_ROOT}/bin64 ${ICU_ROOT}/lib)
else()
    set(icu ${PROJECT_BINARY_DIR}/icu)
    if(NOT EXISTS ${icu})
        execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/fetch-icu-source.sh ${icu} COMMAND_ERROR_IS_FATAL ANY)
    endif()

    # Strings and their stream output, without ICU's data: UTF-8 needs none.
    file(GLOB common ${icu}/source/common/*.cpp)
    add_library(icu SHARED ${common} ${icu}/source/stubdata/stubdata.cpp ${icu}/source/io/ustream.cpp)
    set_target_properties(icu PROPERTIES CXX_STANDARD 17 CXX_EXTENSIONS ON OUTPUT_NAME PellmarkICU)
    target_include_directories(icu SYSTEM PUBLIC ${icu}/source/common ${icu}/source/io)
    target_compile_definitions(icu
        PRIVATE U_COMMON_IMPLEMENTATION U_IO_IMPLEMENTATION U_COMBINED_IMPLEMENTATION
        PUBLIC U_CHARSET_IS_UTF8=1)
    target_compile_options(icu PRIVATE -w) # Its warnings are not ours to mend.
    add_library(ICU::uc ALIAS icu)
    add_library(ICU::io ALIAS icu)
endif()

file(WRITE ${PROJECT_BINARY_DIR}/runtime-folders.txt "${runtime_folders}")

if(BUILD_TESTING)
    set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest")
    set(INSTALL_GTEST OFF)
    add_subdirectory(${GOOGLETEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
