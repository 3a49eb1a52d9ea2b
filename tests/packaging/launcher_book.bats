#!/usr/bin/env bats
# SPDX-License-Identifier: MIT
# The launcher: the central book.
# shellcheck disable=SC2154

load support

setup_file() {
    install_tree "$BATS_FILE_TMPDIR/tree"
}

setup() {
    set_up_till
    uri=postgresql://caisse@serveur/ventes
    sender=$BATS_FILE_TMPDIR/tree/bin/vendel-central
    export SENDER_LOG=$BATS_TEST_TMPDIR/sent
    # shellcheck disable=SC2016
    printf '#!/bin/sh\necho "$*" >>"$SENDER_LOG"\n' >"$sender"
    chmod +x "$sender"
}

@test "a book is remembered, and sales are sent after a copy" {
    run "$launcher" --central "$uri"
    [ "$status" -eq 0 ]
    [ "$output" = "Les ventes iront aussi dans le livre central « $uri », après chaque copie de la base." ]
    [ "$(cat "$data/central")" = "$uri" ]
    [ "$(stat -c %a "$data/central")" = 600 ]
    "$launcher"
    [ "$(sort -u "$SENDER_LOG")" = "--envoyer --dossier $data" ]
}

@test "without vendel-central a book is remembered for later" {
    rm "$sender"
    run "$launcher" --langue en --central "$uri"
    [ "$status" -eq 0 ]
    [[ "$output" == *"as soon as the package vendel-central is installed." ]]
    run "$launcher"
    [ "$status" -eq 0 ]
    [ -z "$output" ]
}

@test "a book is forgotten" {
    "$launcher" --central "$uri"
    run "$launcher" --central -
    [ "$output" = "Les ventes n'iront plus dans un livre central." ]
    "$launcher"
    [ ! -e "$SENDER_LOG" ]
}

@test "an address with a password is refused, and the password not said" {
    run "$launcher" --central postgresql://caisse:sesame@serveur/ventes
    [ "$status" -eq 1 ]
    [ "$output" = "L'adresse contient un mot de passe : sa place est dans le fichier ~/.pgpass." ]
    [ ! -e "$data/central" ]
}

@test "what is no address is refused" {
    run "$launcher" --central serveur
    [ "$status" -eq 1 ]
    [ "$output" = "« serveur » n'est pas l'adresse d'une base PostgreSQL (postgresql://MACHINE/BASE)." ]
    [ ! -e "$data/central" ]
}

@test "a failure is in the log and holds up nobody" {
    printf '#!/bin/sh\nexit 3\n' >"$sender"
    "$launcher" --central "$uri"
    run "$launcher"
    [ "$status" -eq 0 ]
    [ "$(grep -c 'envoyées au livre central (il ne répond pas)' "$data/vendel.log")" -eq 1 ]
}
