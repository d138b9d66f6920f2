#pragma once

#include <iterator>

namespace server {

inline constexpr int kSchemaVersion = 3;

/// The version that `kSchema` makes; the upgrades after it bring a new database to the current one, so
/// that the tables they add are written once.
inline constexpr int kSchemaMakes = 2;

/// The tables of a new database. Moments are Unix seconds; days count from 1970-01-01.
inline constexpr char kSchema[] = R"sql(
CREATE TABLE accounts (
    uid             INTEGER PRIMARY KEY,
    name            TEXT NOT NULL UNIQUE COLLATE NOCASE,
    platform_digest TEXT UNIQUE,
    invite_code     TEXT NOT NULL UNIQUE COLLATE NOCASE,
    title           INTEGER NOT NULL DEFAULT 0,
    coin_level      INTEGER NOT NULL DEFAULT 1,
    avatar_frame    TEXT NOT NULL DEFAULT ''
);

-- An account has a token for each device that has loaded it.
CREATE TABLE tokens (digest TEXT PRIMARY KEY, uid INTEGER NOT NULL REFERENCES accounts) WITHOUT ROWID;

CREATE TABLE records (uid INTEGER PRIMARY KEY REFERENCES accounts, data TEXT NOT NULL);

-- NUMERIC hands whole values back as integers, which is the only kind that some clients read.
CREATE TABLE standings (
    board TEXT NOT NULL,
    uid   INTEGER NOT NULL REFERENCES accounts,
    value NUMERIC NOT NULL,
    band  INTEGER NOT NULL,
    PRIMARY KEY (board, uid)
) WITHOUT ROWID;
CREATE INDEX standings_in_order ON standings (board, band DESC, value DESC, uid);

-- How many players stand in each narrow range of values, so that a rank is a short sum.
CREATE TABLE bands (
    board   TEXT NOT NULL,
    band    INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, band)
) WITHOUT ROWID;
CREATE TRIGGER enter_band AFTER INSERT ON standings BEGIN
    INSERT INTO bands VALUES (new.board, new.band, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER change_band AFTER UPDATE ON standings WHEN new.band <> old.band BEGIN
    UPDATE bands SET players = players - 1 WHERE board = old.board AND band = old.band;
    INSERT INTO bands VALUES (new.board, new.band, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;

-- The request of each is the id that its client gave it, '' for none.
CREATE TABLE sign_ins (
    uid       INTEGER PRIMARY KEY REFERENCES accounts,
    day       INTEGER NOT NULL,
    cycle_day INTEGER NOT NULL,
    request   TEXT NOT NULL DEFAULT ''
);

CREATE TABLE timers (
    uid     INTEGER NOT NULL REFERENCES accounts,
    name    TEXT NOT NULL,
    ends_at INTEGER NOT NULL,
    length  INTEGER NOT NULL,
    request TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (uid, name)
) WITHOUT ROWID;

CREATE TABLE invitations (
    guest      INTEGER PRIMARY KEY REFERENCES accounts,
    host       INTEGER NOT NULL REFERENCES accounts,
    paid       INTEGER NOT NULL DEFAULT 0,
    paid_extra INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX invitations_by_host ON invitations (host);

-- The offers and event prizes that have been paid.
CREATE TABLE claims (
    uid    INTEGER NOT NULL REFERENCES accounts,
    reward TEXT NOT NULL,
    PRIMARY KEY (uid, reward)
) WITHOUT ROWID;

CREATE TABLE receipts (
    order_id TEXT PRIMARY KEY,
    uid      INTEGER NOT NULL REFERENCES accounts,
    product  TEXT NOT NULL
);

-- A ticket without an output was cancelled before its trade arrived.
CREATE TABLE tickets (
    uid    INTEGER NOT NULL REFERENCES accounts,
    ticket TEXT NOT NULL,
    output TEXT,
    PRIMARY KEY (uid, ticket)
);

CREATE TABLE buildings (
    uid   INTEGER NOT NULL REFERENCES accounts,
    name  TEXT NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (uid, name)
) WITHOUT ROWID;

-- Each alliance is two rows, one from either side.
CREATE TABLE alliances (
    uid        INTEGER NOT NULL REFERENCES accounts,
    ally       INTEGER NOT NULL REFERENCES accounts,
    friendship INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (uid, ally)
) WITHOUT ROWID;

CREATE TABLE alliance_requests (
    receiver INTEGER NOT NULL REFERENCES accounts,
    sender   INTEGER NOT NULL REFERENCES accounts,
    PRIMARY KEY (receiver, sender)
) WITHOUT ROWID;

CREATE TABLE game_results (
    uid    INTEGER NOT NULL REFERENCES accounts,
    result TEXT NOT NULL,
    games  INTEGER NOT NULL,
    gold   REAL NOT NULL,
    PRIMARY KEY (uid, result)
) WITHOUT ROWID;

-- All that a player may learn of another, under the names that clients read.
CREATE VIEW profiles AS SELECT
    uid, CAST(uid AS TEXT) AS google_id, name, title, coin_level, avatar_frame, '' AS avatar, '' AS country,
    ifnull((SELECT value FROM standings WHERE board = 'level' AND uid = a.uid), 0) AS title_level,
    ifnull((SELECT value FROM standings WHERE board = 'coin' AND uid = a.uid), 0) AS coin,
    ifnull((SELECT value FROM standings WHERE board = 'play_count' AND uid = a.uid), 0) AS play_count,
    ifnull((SELECT value FROM standings WHERE board = 'win_count' AND uid = a.uid), 0) AS win_count,
    ifnull((SELECT sum(level) FROM buildings WHERE uid = a.uid), 0) AS overall_level
FROM accounts AS a;
)sql";

/// What brings a database of each earlier version to the next: entry 0 takes version 1 to 2. Each keeps
/// every row.
inline constexpr const char* kUpgrades[] = {
    R"sql(
ALTER TABLE sign_ins ADD COLUMN request TEXT NOT NULL DEFAULT '';
ALTER TABLE timers ADD COLUMN request TEXT NOT NULL DEFAULT '';
)sql",
    // Each request for a chest or a sign-in that came with an id, so that a client that missed its answer
    // can ask what became of it. `granted` is 1 for one that was granted, 0 for one that a query asked of
    // before it came, which is then never granted. `amount` is what it was granted: the day of the cycle
    // that a sign-in signed, or the coins that a chest held.
    R"sql(
CREATE TABLE grant_requests (
    uid     INTEGER NOT NULL REFERENCES accounts,
    kind    TEXT NOT NULL,
    request TEXT NOT NULL,
    granted INTEGER NOT NULL,
    amount  INTEGER NOT NULL,
    UNIQUE (uid, kind, request)
);
)sql",
};
static_assert(std::size(kUpgrades) == kSchemaVersion - 1);

}  // namespace server
