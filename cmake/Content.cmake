# Compiles the files of a folder into the programs, where they are found under ":/<folder>/".
# Makes the target velmora_<folder>; the remaining arguments are file patterns.
function(velmora_add_content folder)
    set(root "${PROJECT_SOURCE_DIR}/${folder}")
    list(TRANSFORM ARGN PREPEND "${root}/" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${root}" ${patterns})

    set(entries "")
    foreach(file IN LISTS files)
        string(APPEND entries "<file alias=\"${file}\">${root}/${file}</file>\n")
    endforeach()
    set(list_file "${PROJECT_BINARY_DIR}/${folder}.qrc")
    file(CONFIGURE OUTPUT "${list_file}"
        CONTENT "<RCC><qresource prefix=\"/${folder}\">\n${entries}</qresource></RCC>\n")

    qt_add_big_resources(object "${list_file}")
    add_library(velmora_${folder}_data STATIC ${object})
    set_target_properties(velmora_${folder}_data PROPERTIES LINKER_LANGUAGE CXX)

    # Nothing refers to the data by a symbol, so the linker has to be told to keep it.
    add_library(velmora_${folder} INTERFACE)
    target_link_libraries(velmora_${folder}
        INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmora_${folder}_data>" Qt6::Core)
endfunction()
