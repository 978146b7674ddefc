# Data files shipped as they are: the picture catalog and the privacy page.
include(${CMAKE_CURRENT_LIST_DIR}/cmake/ContentRules.cmake)

plumwick_copy_asset(${CMAKE_CURRENT_LIST_DIR}/catalog/ImageManager.json catalog/ImageManager.json)
plumwick_copy_asset(${CMAKE_CURRENT_LIST_DIR}/privacy/privacy.html privacy/privacy.html)
