include(GNUInstallDirs)

# The game reads its files from "data" beside the program or, once installed, from share/tarvolo.
set(DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(INSTALLED_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvolo)
file(MAKE_DIRECTORY ${DATA_DIR})

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/shaders ${DATA_DIR}/shaders SYMBOLIC)
install(DIRECTORY data/shaders DESTINATION ${INSTALLED_DATA_DIR})

# Gives a file of an installed package a fixed name in the data folder.
function(add_packaged_file name original)
    find_file(${name}_FILE ${original} PATHS /usr/share /usr/local/share NO_DEFAULT_PATH REQUIRED)
    file(REAL_PATH ${${name}_FILE} path)
    file(CREATE_LINK ${path} ${DATA_DIR}/${name} SYMBOLIC)
    install(FILES ${path} DESTINATION ${INSTALLED_DATA_DIR} RENAME ${name})
endfunction()

add_packaged_file(text.ttf fonts/truetype/lato/Lato-Bold.ttf)
add_packaged_file(heading.ttf fonts/truetype/lato/Lato-Black.ttf)
add_packaged_file(display.ttf fonts/truetype/lato/Lato-BlackItalic.ttf)
add_packaged_file(icons.ttf fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf)
add_packaged_file(instruments.sf2 sounds/sf2/TimGM6mb.sf2)

install(FILES data/tarvolo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/tarvolo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES LICENSE NOTICES.md TYPE DOC)
foreach(package fonts-lato fonts-materialdesignicons-webfont timgm6mb-soundfont)
    install(FILES /usr/share/doc/${package}/copyright TYPE DOC RENAME ${package}.txt OPTIONAL)
endforeach()
