# cmake -DTOOL=<allineacatalogo> -DAPP_DIR=<program folder> -P allinea_catalogo.cmake
# Calibrates the program folder's catalogue; one that cannot be calibrated
# whole is removed, so that the next build makes it again.
execute_process(COMMAND ${TOOL} ${APP_DIR} RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  file(REMOVE ${APP_DIR}/Refrigeratori.db)
  message(FATAL_ERROR "Refrigeratori.db: the calibration did not rate every model (see above)")
endif()
