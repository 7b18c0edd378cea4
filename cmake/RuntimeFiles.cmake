# The programs look for `content/` and `fonts/` beside themselves.

file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${PROJECT_BINARY_DIR}/content" SYMBOLIC)

function(provide_font_file name)
    find_file(FONT_${name} ${name} REQUIRED
        PATHS /usr/share /usr/local/share
        PATH_SUFFIXES
            fonts/opentype/league-spartan
            fonts/truetype/materialdesignicons-webfont
            fonts-materialdesignicons-webfont/css)
    configure_file("${FONT_${name}}" "${PROJECT_BINARY_DIR}/fonts/${name}" COPYONLY)
endfunction()

provide_font_file(LeagueSpartan-ExtraBold.otf)
provide_font_file(materialdesignicons-webfont.ttf)
