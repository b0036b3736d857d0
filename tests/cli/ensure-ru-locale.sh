#!/usr/bin/env bash
# Makes the locale ru_RU.UTF-8 (decimal mark ",") available, for the test that
# compares every output file under it with the run under C. Needs the Debian
# package "locales"; installs it when missing. Run as root or with sudo.
set -euo pipefail

has_locale() { locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; }
has_locale && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v localedef >/dev/null || [ ! -e /usr/share/i18n/locales/ru_RU ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends locales >/dev/null
fi
$sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
has_locale
