# Fills <build>/assets, where the programs look for their data: baked pictures and sounds, the fonts, and links to
# everything that is used as it is written.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(source ${PROJECT_SOURCE_DIR}/assets)
set(baked ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked}/fonts ${baked}/sound)

file(GLOB plain_assets CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
list(REMOVE_ITEM plain_assets art sound)
list(APPEND plain_assets sound/mix.json)
foreach(entry IN LISTS plain_assets)
    file(CREATE_LINK ${source}/${entry} ${baked}/${entry} SYMBOLIC)
endforeach()

function(copy_font variable target)
    find_file(${variable} NAMES ${ARGN} PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES opentype/lemonada truetype/noto lemonada noto OTF TTF REQUIRED)
    configure_file(${${variable}} ${baked}/fonts/${target} COPYONLY)
endfunction()
copy_font(LATIN_FONT latin.otf Lemonada-Bold.otf Lemonada-Bold.ttf)
copy_font(ARABIC_FONT arabic.ttf NotoSansArabic-Bold.ttf)

file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(brisklowe-bake ${bake_sources})
target_compile_options(brisklowe-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(brisklowe-bake PRIVATE -fno-sanitize=all)
target_link_libraries(brisklowe-bake PRIVATE PkgConfig::Svg fmt::fmt Threads::Threads)

# What has been rendered is kept under the hash of its source, so that build folders share the work.
set(cache ${PROJECT_SOURCE_DIR}/.cache/bake)
if(DEFINED ENV{BRISKLOWE_BAKE_CACHE})
    set(cache $ENV{BRISKLOWE_BAKE_CACHE})
endif()
set(BRISKLOWE_BAKE_CACHE ${cache} CACHE PATH "Where rendered pictures and sounds are kept between builds")

# A source that is deleted leaves nothing newer behind, so a step also depends on a file that lists its sources.
function(add_source_list sources)
    set(listing ${PROJECT_BINARY_DIR}/${sources}.txt)
    file(CONFIGURE OUTPUT ${listing} CONTENT "${${sources}}")
    set(${sources} ${${sources}} ${listing} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${source}/art/*.svg ${source}/art/*.py ${PROJECT_SOURCE_DIR}/tools/art/*.py)
add_source_list(art_sources)
add_custom_command(
    OUTPUT ${baked}/art/index.txt
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/art/paint.py ${PROJECT_BINARY_DIR}/svg
    COMMAND brisklowe-bake ${PROJECT_BINARY_DIR}/svg ${baked}/art ${BRISKLOWE_BAKE_CACHE}
    DEPENDS ${art_sources} ${source}/tables/dataLayoutMoveables.csv ${source}/castle/families.json brisklowe-bake
    COMMENT "Baking pictures")

find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
file(GLOB_RECURSE scores CONFIGURE_DEPENDS ${source}/sound/*.abc)
add_source_list(scores)
set(sound_baker ${PROJECT_SOURCE_DIR}/tools/sound/bake.py)
add_custom_command(
    OUTPUT ${baked}/sound/index.txt
    COMMAND Python3::Interpreter -B ${sound_baker} ${source}/sound ${baked}/sound ${BRISKLOWE_BAKE_CACHE} ${SOUND_FONT}
    DEPENDS ${scores} ${sound_baker}
    COMMENT "Rendering sounds")

add_custom_target(assets ALL DEPENDS ${baked}/art/index.txt ${baked}/sound/index.txt)
