-- The world database "Database/TVL4.db" as the world builder writes it, before
-- quillet upgrades it.  Column order is the stored order: some statements of the
-- game insert whole rows by position ("INSERT INTO person VALUES(...)").
--
-- Quillet then adds, in this order (so the columns follow the ones below):
--   person:      tacklingF shootingF passingF dribblingF headingF crossingF
--                setpieceF controlF paceF accelerationF strengthF staminaF
--                positioningF visionF flairF weakfootF potentialF (FLOAT),
--                selectionno (INTEGER), globalrankF (FLOAT), desiredclub,
--                freekickorder, cornerorder, penaltyorder (INTEGER),
--                then simulate (INTEGER)
--   nation, club, competition: simulate (INTEGER, written by the game when a
--                career is made)
--   dbinfo (id, creationdate), firstname and lastname filled from Names/,
--   indexes clubindex, personrankindex, firstnameindex, lastnameindex.
-- The full upgraded column list is tests/tools/world_columns.txt.
--
-- Every numeric column is declared INTEGER or FLOAT so that values written as
-- quoted text ('12') are stored and compared as numbers.

CREATE TABLE continent (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,
    tla TEXT,
    continentality TEXT,
    federationname TEXT,
    federationshortname TEXT,
    strength INTEGER
);

CREATE TABLE nation (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,
    shortname TEXT,
    tla TEXT,
    nationality TEXT,          -- adjective; GetNationIdFromNationality key
    continent INTEGER,
    rivalnation1 INTEGER,
    rivalnation2 INTEGER,
    rivalnation3 INTEGER,
    strength INTEGER,          -- national team, 5..95
    stadium INTEGER,
    homekittype INTEGER, homekitshirtcol1 INTEGER, homekitshirtcol2 INTEGER,
    homekitshortscol INTEGER, homekitsockscol INTEGER,
    awaykittype INTEGER, awaykitshirtcol1 INTEGER, awaykitshirtcol2 INTEGER,
    awaykitshortscol INTEGER, awaykitsockscol INTEGER,
    thirdkittype INTEGER, thirdkitshirtcol1 INTEGER, thirdkitshirtcol2 INTEGER,
    thirdkitshortscol INTEGER, thirdkitsockscol INTEGER,
    keeperkittype INTEGER, keeperkitshirtcol1 INTEGER, keeperkitshirtcol2 INTEGER,
    keeperkitshortscol INTEGER, keeperkitsockscol INTEGER,
    climate INTEGER,           -- 0..3
    skincolour1 INTEGER,
    skincolour2 INTEGER
);

CREATE TABLE stadium (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,
    nation INTEGER,
    capacity INTEGER,
    filename TEXT,
    latitude FLOAT,
    longitude FLOAT
);

CREATE TABLE club (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,
    shortname TEXT,
    sixlettername TEXT,
    nickname TEXT,
    nation INTEGER,
    strength INTEGER,
    stadium INTEGER,
    rivalclub1 INTEGER,
    rivalclub2 INTEGER,
    rivalclub3 INTEGER,
    financialstatus INTEGER,
    fanloyalty INTEGER,
    division INTEGER,                  -- league competition id, 0 none
    continentalcompetition1 INTEGER,
    continentalcompetition2 INTEGER,
    homekittype INTEGER, homekitshirtcol1 INTEGER, homekitshirtcol2 INTEGER,
    homekitshortscol INTEGER, homekitsockscol INTEGER,
    awaykittype INTEGER, awaykitshirtcol1 INTEGER, awaykitshirtcol2 INTEGER,
    awaykitshortscol INTEGER, awaykitsockscol INTEGER,
    thirdkittype INTEGER, thirdkitshirtcol1 INTEGER, thirdkitshirtcol2 INTEGER,
    thirdkitshortscol INTEGER, thirdkitsockscol INTEGER,
    keeperkittype INTEGER, keeperkitshirtcol1 INTEGER, keeperkitshirtcol2 INTEGER,
    keeperkitshortscol INTEGER, keeperkitsockscol INTEGER,
    bteamof INTEGER,
    region INTEGER                     -- 1 north, 2 east, 3 south, 4 west
);

CREATE TABLE person (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    firstname TEXT,
    lastname TEXT,
    knownname TEXT,
    classification INTEGER,    -- 0 player, 1 player-manager, 2 manager, 3 national coach (club = nation id), 4 girlfriend
    nationality INTEGER,
    secondnationality INTEGER,
    club INTEGER,              -- 0 free agent
    favouriteclub INTEGER,
    dislikedclub INTEGER,
    dobyear INTEGER, dobmonth INTEGER, dobday INTEGER,
    joinedclubyear INTEGER, joinedclubmonth INTEGER, joinedclubday INTEGER,
    contractstartyear INTEGER, contractstartmonth INTEGER, contractstartday INTEGER,
    contractendyear INTEGER, contractendmonth INTEGER, contractendday INTEGER,
    foot INTEGER,
    position INTEGER,          -- 0..8
    secondposition INTEGER,
    side INTEGER,              -- 0..6
    tackling INTEGER, shooting INTEGER, passing INTEGER, heading INTEGER,
    crossing INTEGER, dribbling INTEGER, setpiece INTEGER, weakfoot INTEGER,
    flair INTEGER, control INTEGER, pace INTEGER, acceleration INTEGER,
    strength INTEGER, stamina INTEGER, positioning INTEGER, vision INTEGER,
    potential INTEGER,
    consistency INTEGER,
    aggression INTEGER,
    determination INTEGER,
    height INTEGER,
    weight INTEGER,
    haircol INTEGER,
    hairstyle INTEGER,
    skincol INTEGER,
    eyecol INTEGER,
    bootcol INTEGER,
    ego INTEGER,
    flamboyance INTEGER,
    intelligence INTEGER,
    loyalty INTEGER,
    tacticalability INTEGER,
    motivation INTEGER,
    preferredformation INTEGER,
    keepercoaching INTEGER,
    intcaps INTEGER,
    intgoals INTEGER,
    squadno INTEGER,
    prefsquadno INTEGER,
    placeofbirth TEXT,
    joinedas INTEGER,
    squadstatus INTEGER,
    internationalstatus INTEGER,
    onloanto INTEGER,          -- club id, 0 not on loan
    loanlength INTEGER,        -- months in the world database
    modified INTEGER           -- 0: no per-person rows yet
);

CREATE TABLE competition (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,
    tla TEXT,
    locale INTEGER,            -- 0 national, 1 continental, 2 worldwide
    level INTEGER,             -- 0 clubs, 1 nations
    based INTEGER,             -- nation id (locale 0) or continent id
    competitiontype INTEGER,   -- 0 league, 1 knock-out, 2 best placed, 3 pool, 4 league continuation, 5
    startyear INTEGER,
    startmonth INTEGER,
    startweek INTEGER,
    duration INTEGER,
    break INTEGER,
    primarymatchday INTEGER,
    secondarymatchday INTEGER,
    groups INTEGER,
    rounds INTEGER,
    nooflegs INTEGER,          -- 0 extra time and penalties, 1 replay, 2 two legs
    region INTEGER,
    midbreakmonth INTEGER,
    midbreakweek INTEGER,
    midbreakduration INTEGER,
    status INTEGER
);

-- Row order matters: the game reads places without ORDER BY.
CREATE TABLE promotionplaces (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    parentid INTEGER,
    place INTEGER,
    promotiontoid INTEGER
);

CREATE TABLE formation (
    id INTEGER UNIQUE NOT NULL PRIMARY KEY,
    name TEXT,                 -- also the tactics file's name without ".tac"
    file TEXT,
    spare1 INTEGER, spare2 INTEGER, spare3 INTEGER,
    spare4 INTEGER, spare5 INTEGER, spare6 INTEGER
);

-- Filled by quillet from Names/<Nation>FNames.dat and LNames.dat.
CREATE TABLE firstname (firstname TEXT, nationality INTEGER);
CREATE TABLE lastname (lastname TEXT, nationality INTEGER);

-- Indexes for the daily queries (squads, national squads, divisions, places).
CREATE INDEX personclubclassindex ON person (club, classification);
CREATE INDEX personnationalityindex ON person (nationality);
CREATE INDEX clubnationindex ON club (nation);
CREATE INDEX clubdivisionindex ON club (division);
CREATE INDEX clubcontinentalindex ON club (continentalcompetition1);
CREATE INDEX promotionparentindex ON promotionplaces (parentid);
CREATE INDEX promotiontoindex ON promotionplaces (promotiontoid);
