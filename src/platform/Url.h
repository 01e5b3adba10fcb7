/// Building web addresses, and judging those that come from outside.
#pragma once

#include <string>
#include <string_view>

namespace dunmarrow {

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);
/// Empty when the host is, which is how a build says that it has no such service.
std::string httpsUrl(std::string_view host, std::string_view path);

/// Whether the address is an http or https one.
bool isWebUrl(std::string_view url);
/// Whether a web address leads to one of the space-separated domains or a subdomain of it.
bool isOnDomain(std::string_view url, std::string_view domains);
/// Opens an address in the browser, provided that it is a web address.
void openWebUrl(const std::string& url);

}  // namespace dunmarrow
