-- Surgical and general stores.

-- Items of the stores; the laboratory's stock items are listed by ItemName, keyed by the first column.
CREATE TABLE IF NOT EXISTS items (
  itmID INT NOT NULL AUTO_INCREMENT,
  ItemName VARCHAR(200),
  Dsable INT DEFAULT 0,
  PRIMARY KEY (itmID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
