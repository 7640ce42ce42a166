# cmake -D SOURCE=DIR -D OUTPUT=FILE -P WriteBuildInfo.cmake
# Writes the BuildInfo settings asset. It is content, so a new commit or a new day compiles nothing.

# set_text(KEY TEXT): adds a member to the JSON object in `info`.
function(set_text key text)
    string(REGEX REPLACE "([\"\\])" "\\\\\\1" text "${text}")
    string(JSON info SET "${info}" ${key} "\"${text}\"")
    set(info "${info}" PARENT_SCOPE)
endfunction()

# set_from_git(KEY ARGUMENT...): the text stays empty when the sources are not in a repository.
macro(set_from_git key)
    execute_process(COMMAND git ${ARGN} WORKING_DIRECTORY ${SOURCE}
                    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    set_text(${key} "${answer}")
endmacro()

set(info "{}")
set_from_git(branch branch --show-current)
set_from_git(commitHash rev-parse --verify --quiet HEAD)
set_from_git(buildVersion rev-list --count HEAD)
set_text(builtFrom Local)
string(TIMESTAMP today "%d.%m.%y")
set_text(dateString ${today})
file(WRITE ${OUTPUT} "${info}\n")
