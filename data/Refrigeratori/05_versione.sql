-- Passwords of the internal user levels: the first row grants "INTERNO", the
-- second "INTERNO1". Stored as salted PBKDF2-SHA256 hashes
-- ("pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>"), never in the clear.

CREATE TABLE Versione (
  Password TEXT
);

INSERT INTO Versione (Password) VALUES ('pbkdf2-sha256$20000$ad2d78f3810437683d0a976242e2d377$66bb2298182446169e5596f1370178f8f319ee273eec1c8f21f836f4b6697369');
INSERT INTO Versione (Password) VALUES ('pbkdf2-sha256$20000$77ad4bdbee329872f656579732e618b8$c5c0fb546c48c037334ec249ead38e7e8e45798b4a24685f153a2b5385d0f5d4');
