# The fonts come from the system's packages, into an assets folder of the build's own.
foreach(font LeagueSpartan-Black.otf LeagueSpartan-Bold.otf DejaVuSans-Bold.ttf)
    find_file(FONT_${font} ${font} REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES opentype/league-spartan truetype/dejavu OTF TTF)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/assets/fonts/${font} COPYONLY)
endforeach()
