// Boost's URL library comes as sources to build into the program that uses it.
#include <boost/url/src.hpp>
