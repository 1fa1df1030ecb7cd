# Fails unless LIBRARY exports the three entry functions and nothing else. Takes NM and OBJDUMP.

if(LIBRARY MATCHES "\\.dll$")
    execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "Name Pointer\\] Table\n(\t[^\n]*\n)*" listing "${listing}")
    string(REGEX REPLACE "^[^\n]*Table\n" "" listing "${listing}")
else()
    execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
endif()

# In both listings a name is the last word of its line.
string(REGEX REPLACE "[^\n]* ([^ \n]+)\n" "\\1 " exports "${listing}")
if(NOT exports STREQUAL "ZEL_Comp_Info ZEL_Comp_Init ZEL_Get_ServiceVersionTable ")
    message(FATAL_ERROR "${LIBRARY} exports: ${exports}")
endif()
