# Makes each language's word pool from its installed list and embeds it as words/<language>.txt.

find_path(ZINTO_WORD_LIST_en english-words.10 PATHS /usr/share/dict/scowl
          DOC "The folder of the package scowl" NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(ZINTO_WORD_LIST_tr tr_TR.dic PATHS /usr/share/hunspell
          DOC "The dictionary of the package hunspell-tr" NO_CMAKE_FIND_ROOT_PATH REQUIRED)

block()
  set(here ${CMAKE_CURRENT_LIST_DIR})
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/words)
  set(pools)
  foreach(language en tr)
    set(pool ${CMAKE_CURRENT_BINARY_DIR}/words/${language}.txt)
    file(GLOB our_lists ${here}/${language}_*.txt)
    add_custom_command(
      OUTPUT ${pool}
      COMMAND sh ${here}/make_pool.sh ${language} ${ZINTO_WORD_LIST_${language}} ${pool}
      DEPENDS ${here}/make_pool.sh ${here}/select_words.awk ${our_lists}
      COMMENT "Making the word pool '${language}'"
      VERBATIM)
    list(APPEND pools ${pool})
  endforeach()
  qt_add_resources(zinto_server server_words PREFIX /qt/qml/Zinto/Server BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${pools})
endblock()
