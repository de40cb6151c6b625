# add_folder(name [EXCEPT entry] LINKS folders-and-libraries... [HIDDEN libraries...])
#
# Makes src/<name> a library. Its include path holds nothing but a link to that one folder, so that including a header
# of a folder that is not linked fails to compile.
function(add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 folder "" "EXCEPT" "LINKS;HIDDEN")
    set(path ${PROJECT_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp)
    if(folder_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/src/${name}/${folder_EXCEPT}")
    endif()

    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${path} ${include_root}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${folder_LINKS} PRIVATE ${folder_HIDDEN})
endfunction()
