# Run by cpack on the staged files before it builds the .deb: what debhelper would do for a
# package built the Debian way.

# Every file under /etc is the administrator's: listed as a conffile, an upgrade keeps their
# changes.
file(GLOB_RECURSE configuration LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
    ${CPACK_TEMPORARY_DIRECTORY}/etc/*)
list(SORT configuration)
list(TRANSFORM configuration PREPEND /)
list(JOIN configuration "\n" conffiles)
file(WRITE ${CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA} "${conffiles}\n")

# Stripped programs also lose the compilers' names, as dh_strip does.
file(GLOB programs LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*)
foreach(program IN LISTS programs)
    execute_process(
        COMMAND ${CPACK_SENTINAX_STRIP} --remove-section=.comment --remove-section=.note ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
