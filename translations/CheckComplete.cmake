# Fails when a catalogue lacks a text of the sources, holds one the sources no longer have, or has
# an entry without its translation: lupdate runs on a copy of each catalogue, and the copy must come
# out with every entry finished. Arguments: LUPDATE, SOURCES (the list file), INCLUDE (the
# include root), WORK (a scratch
# folder), CATALOGUES (the .ts files).
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(ts ${CATALOGUES})
    get_filename_component(name "${ts}" NAME)
    configure_file("${ts}" "${WORK}/${name}" COPYONLY)
    execute_process(COMMAND "${LUPDATE}" -silent -locations none -I "${INCLUDE}" "@${SOURCES}"
                            -ts "${WORK}/${name}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "${name}: lupdate failed (${result})")
    endif()
    file(READ "${WORK}/${name}" content)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|obsolete|vanished)\"" open "${content}")
    foreach(entry ${open})
        string(APPEND failed "\n  ${name}: ${entry}")
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "catalogue entries missing or untranslated (build extora_lupdate, then translate):${failed}")
endif()
