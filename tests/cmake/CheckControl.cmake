# debian/control's facts that another file of the project decides, read
# with dpkg's own parser (Dpkg::Control::Info, Dpkg::Deps): the cmake that
# Build-Depends asks for is the one the build requires
# (cmake_minimum_required in CMakeLists.txt), and Suggests is what its
# comment says it is for, the manual's SEE ALSO pages, and no more.
#   -DCONTROL=debian/control -DLISTS=CMakeLists.txt -DPAGE=doc/dotquad.1.in
cmake_minimum_required(VERSION 3.25)
set(reader [=[
use Dpkg::Control::Info;
use Dpkg::Deps;
my $info = Dpkg::Control::Info->new($ARGV[0]);
my $deps = deps_parse($info->get_source()->{'Build-Depends'}, build_dep => 1, reduce_profiles => 0)
    or die "Build-Depends does not parse\n";
foreach my $dep ($deps->get_deps()) {
    print "build-depends $dep->{package} $dep->{relation} $dep->{version}\n" if defined $dep->{relation};
}
my @packages = $info->get_packages();
die "want one binary package\n" unless @packages == 1;
my $suggests = deps_parse($packages[0]->{'Suggests'} // '') or die "Suggests does not parse\n";
print "suggests $_->{package}\n" foreach $suggests->get_deps();
]=])
execute_process(COMMAND perl -e "${reader}" ${CONTROL} OUTPUT_VARIABLE fields RESULT_VARIABLE failed
                ERROR_VARIABLE error)
if(failed)
    message(FATAL_ERROR "${CONTROL}: dpkg's parser fails: ${error}")
endif()

# The cmake of Build-Depends, against the build's minimum.
file(STRINGS ${LISTS} minimum REGEX "^cmake_minimum_required\\(VERSION [0-9.]+\\)$")
string(REGEX REPLACE "^.*VERSION ([0-9.]+)\\)$" "\\1" minimum "${minimum}")
if(NOT fields MATCHES "(^|\n)build-depends cmake >= ([^\n]+)\n")
    message(SEND_ERROR "${CONTROL}: Build-Depends has no cmake (>= VERSION)")
elseif(NOT minimum OR NOT CMAKE_MATCH_2 STREQUAL minimum)
    message(SEND_ERROR "${CONTROL}: Build-Depends asks for cmake (>= ${CMAKE_MATCH_2}); ${LISTS} "
                       "requires ${minimum}")
endif()

# Suggests: the comment before it names the SEE ALSO pages and the package
# that has them, and the field is that package alone.
file(READ ${PAGE} page)
string(REGEX MATCH "\n\\.SH SEE ALSO\n(\\.BR [^\n]+\n)+" see_also "${page}")
string(REGEX MATCHALL "\\.BR [^ \n]+ \\([0-9]\\)" pages "${see_also}")
list(TRANSFORM pages REPLACE "^\\.BR ([^ ]+) \\(([0-9])\\)$" "\\1(\\2)")
if(NOT pages)
    message(FATAL_ERROR "${PAGE} has no SEE ALSO pages")
endif()
list(JOIN pages " and " named)
string(REGEX REPLACE " and ([^ ]+) and " ", \\1 and " named "${named}")
file(READ ${CONTROL} control)
string(REGEX MATCH "((\n#[^\n]*)+)\nSuggests:" comment "${control}")
string(REGEX REPLACE "\n# ?" " " comment "${CMAKE_MATCH_1}")
string(STRIP "${comment}" comment)
string(REGEX MATCHALL "suggests [^\n]+" suggested "${fields}")
list(TRANSFORM suggested REPLACE "^suggests " "")
set(says_pages "")
set(says_package "")
if(comment MATCHES "^The manual's SEE ALSO pages, (.+), are in ([^ ]+)\\.$")
    set(says_pages "${CMAKE_MATCH_1}")
    set(says_package "${CMAKE_MATCH_2}")
endif()
if(NOT says_pages STREQUAL named OR NOT suggested STREQUAL says_package)
    message(SEND_ERROR "${CONTROL}: Suggests is '${suggested}', and its comment '${comment}'; the "
                       "manual's SEE ALSO pages are ${named}")
endif()
# Where the pages are installed, dpkg says which package has them.
foreach(name IN LISTS pages)
    string(REGEX REPLACE "^(.*)\\(([0-9])\\)$" "/usr/share/man/man\\2/\\1.\\2.gz" file "${name}")
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner RESULT_VARIABLE missing
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(missing)
        message(STATUS "${name}: not installed here, so its package is not asked of dpkg")
    elseif(NOT owner STREQUAL "${suggested}: ${file}")
        message(SEND_ERROR "${name} is in '${owner}', not in the suggested ${suggested}")
    endif()
endforeach()
message(STATUS "${CONTROL}: cmake (>= ${minimum}); Suggests ${suggested}, for ${named}")
