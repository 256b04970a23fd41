# sprigel-cli texts --check: a sound table passes; a broken one lists each problem and exits 1.
# Run with -DCLI=<path of sprigel-cli> -DTEXTS=<assets/texts> -DWORK=<a scratch folder>.

foreach(lang it pt)
  execute_process(COMMAND ${CLI} texts --lang ${lang} --check --texts-dir ${TEXTS}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "${lang}: [0-9]+ texts, no problems")
    message(FATAL_ERROR "the shipped ${lang} table failed its check (${rc}): ${out}${err}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/keys.txt "# keys\ntxtOk\ntxtGive\ntxtCredits\n")
file(WRITE ${WORK}/texts-en.xml
     "<textos><texto key=\"txtOk\">OK</texto><texto key=\"txtGive\">Give it to %name%?</texto>"
     "<texto key=\"txtCredits\">sprigel&#10;Thanks</texto></textos>")
# A placeholder renamed, a key missing, a character no font draws (U+E000) and a line break lost.
file(WRITE ${WORK}/texts-ca.xml
     "<textos><texto key=\"txtOk\">D'acord</texto><texto key=\"txtGive\">Donar-ho a %nom%?</texto>"
     "</textos>")
execute_process(COMMAND ${CLI} texts --lang ca --check --texts-dir ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "a broken table exited ${rc}: ${out}${err}")
endif()
foreach(expected "ca: missing key txtCredits" "ca: placeholders of txtGive: %name% in English, %nom% here"
                 "ca: no font draws U\\+E000")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the check did not print \"${expected}\":\n${out}")
  endif()
endforeach()

execute_process(COMMAND ${CLI} texts --lang ru --check --texts-dir ${WORK}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 1 OR NOT out MATCHES "ru: no table at")
  message(FATAL_ERROR "an absent table did not fail (${rc}): ${out}${err}")
endif()
execute_process(COMMAND ${CLI} texts --lang xx --check OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "an unknown language code was accepted")
endif()
file(REMOVE_RECURSE ${WORK})
