#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the local run need.
# Packages already present are skipped, so this is quick and offline on a set-up machine.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev ccache pkg-config
  zlib1g-dev nlohmann-json3-dev libpugixml-dev libssl-dev libcurl4-openssl-dev
  libasio-dev libminizip-dev libcpp-httplib-dev liblz4-dev
  libpng-dev libjpeg62-turbo-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
