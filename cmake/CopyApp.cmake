# cmake -D from=BAKED_APP -D to=FOLDER -P CopyApp.cmake: lays the desktop build's baked app/ into the browser build.
if(NOT EXISTS ${from}/factoriesConfig.json)
    message(FATAL_ERROR "There is no baked app/ in ${from}: build the release preset first")
endif()
file(REMOVE_RECURSE ${to})
file(COPY ${from}/ DESTINATION ${to})
