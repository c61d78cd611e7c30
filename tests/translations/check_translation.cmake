# Every text of an area has its English: lupdate reads the area's sources
# again into a copy of its translation file, which must then be complete.
# -DLUPDATE -DCHECK -DTS -DLIST -DOPTIONS (a ;-list) -DWORK
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
file(COPY_FILE ${TS} ${WORK}/${name})
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${LIST} -ts ${WORK}/${name}
                RESULT_VARIABLE read_status)
if(NOT read_status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${name}")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/${name} RESULT_VARIABLE check_status)
if(NOT check_status EQUAL 0)
  message(FATAL_ERROR "${name}: texts without English (update with: cmake --build build --target update_translations)")
endif()
