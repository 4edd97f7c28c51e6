# Finishes a staged world: quillet upgrades STAGE/TVL4.db in its own folder,
# dated by the world's edition (world.ini "edition", a Unix time) so that the
# same sources give the same database; then the result replaces OUTPUT.
file(STRINGS ${INI} edition_line REGEX "^edition=")
string(REGEX REPLACE "^edition=" "" edition "${edition_line}")
if(NOT edition MATCHES "^[0-9]+$")
  message(FATAL_ERROR "${INI}: no edition=<unix time> line")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${edition})
execute_process(COMMAND ${QUILLET} WORKING_DIRECTORY ${STAGE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quillet failed (${rc}):\n${out}${err}")
endif()
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
if(NOT "${STAGE}/TVL4.db" STREQUAL "${OUTPUT}")
  file(COPY_FILE ${STAGE}/TVL4.db ${OUTPUT}.tmp)
  file(RENAME ${OUTPUT}.tmp ${OUTPUT})
endif()
