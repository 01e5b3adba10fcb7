# Keys, credentials and addresses. Each is a cache variable and becomes a constant of the generated BuildSettings.h.
# Every address is empty by default, and with an empty address nothing is sent or opened.
set(settings_declarations "")

function(add_setting constant variable default description)
    set(DUNMARROW_${variable} "${default}" CACHE STRING "${description}")
    string(APPEND settings_declarations
        "/// ${description}\ninline constexpr char ${constant}[] = R\"setting(${DUNMARROW_${variable}})setting\";\n")
    set(settings_declarations "${settings_declarations}" PARENT_SCOPE)
endfunction()

add_setting(storeKey STORE_KEY "m4Rrow+fen/7" "Enciphers the saved game, which no other key can read (12 characters)")
add_setting(pluginConfigKey PLUGIN_CONFIG_KEY "Heron+sedge/K-Thorn" "Enciphers the plugin configuration (19 characters)")
add_setting(adConfigKey AD_CONFIG_KEY "Plume+reed/W-Fig" "Enciphers the ad configuration (16 characters)")
add_setting(exerciseHashKey EXERCISE_HASH_KEY "Moss+loam3" "Salts the store exercise at launch (10 characters)")
add_setting(exerciseCipherKey EXERCISE_CIPHER_KEY "Peat/rush8" "Enciphers the store exercise at launch (10 characters)")
add_setting(attributionKey ATTRIBUTION_KEY "" "The attribution service's developer key (22 letters and digits)")

add_setting(logInHost LOG_IN_HOST "" "The HTTPS host of the device log-in")
add_setting(logInUser LOG_IN_USER "admin" "The user name of the device log-in")
add_setting(logInPassword LOG_IN_PASSWORD "Qe7tKp2V" "The password of the device log-in")
add_setting(adServerHost AD_SERVER_HOST "" "The HTTPS host of the house ads and the promoted apps")
add_setting(webDomain WEB_DOMAIN "" "The maker's domain, whose links a house ad may load")
add_setting(adNetworkHosts AD_NETWORK_HOSTS "" "Other hosts whose links a house ad may load, separated by spaces")
add_setting(storeHost STORE_HOST "" "The HTTPS host of the game's store page")
add_setting(socialPageUrl SOCIAL_PAGE_URL "" "The maker's page on a social network")
add_setting(supportMail SUPPORT_MAIL "" "Where support mail goes")
add_setting(connectionCheckUrl CONNECTION_CHECK_URL "" "What the connectivity check asks for")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
