# Makes one generated part of the assets folder, only when the fingerprint of its inputs changed.
#   cmake -DSTAMP=FILE -DOUT=DIR -DINPUTS=A|B|... -P make_content.cmake -- TOOL ARG...
# The build runs it whenever an input is newer than the stamp; the content tools are relinked at
# every change of the game's libraries, but a tool whose bytes stayed the same, with the same
# sources, keeps its output. The stamp holds the fingerprint of what the output was made from.
cmake_minimum_required(VERSION 3.20)

set(command "")
set(after_separator FALSE)
foreach(index RANGE 1 ${CMAKE_ARGC})
    if(index EQUAL CMAKE_ARGC)
        break()
    endif()
    if(after_separator)
        list(APPEND command "${CMAKE_ARGV${index}}")
    elseif(CMAKE_ARGV${index} STREQUAL "--")
        set(after_separator TRUE)
    endif()
endforeach()
if(NOT command OR NOT STAMP OR NOT OUT)
    message(FATAL_ERROR "usage: cmake -DSTAMP=FILE -DOUT=DIR -DINPUTS=A|B -P make_content.cmake -- TOOL ARG...")
endif()

string(REPLACE "|" ";" inputs "${INPUTS}")
set(hashes "")
foreach(input IN LISTS inputs)
    file(SHA256 "${input}" hash)
    string(APPEND hashes "${hash} ${input}\n")
endforeach()
string(SHA256 fingerprint "${hashes}")

if(EXISTS "${STAMP}" AND IS_DIRECTORY "${OUT}")
    file(READ "${STAMP}" made_from)
    if(made_from STREQUAL fingerprint)
        file(TOUCH "${STAMP}")
        return()
    endif()
endif()

get_filename_component(name "${STAMP}" NAME_WE)
message(STATUS "Making ${name}")
file(REMOVE "${STAMP}")
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND ${command} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name}: ${command} failed (${status})")
endif()
file(WRITE "${STAMP}" "${fingerprint}")
