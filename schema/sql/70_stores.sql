-- Surgical and general stores.

-- Items of the stores, two groups in one table. The laboratory's stock items are listed by ItemName,
-- keyed by the first column (itmID). The surgical store's medicines are numbered by Item_Code and known
-- to every stock and price update by Item_Name; both unique (inventory rows leave Item_Code NULL).
CREATE TABLE IF NOT EXISTS items (
  itmID INT NOT NULL AUTO_INCREMENT,
  ItemName VARCHAR(200),
  Dsable INT DEFAULT 0,
  Item_Code INT,
  Item_Name VARCHAR(200),
  Item_Unit VARCHAR(50),
  Pur_Price DOUBLE,
  Item_DiscPrice DOUBLE,
  Item_OpStock DOUBLE,
  Item_CurStock DOUBLE DEFAULT 0,
  Item_Type VARCHAR(100),
  Sale_Price DOUBLE,
  MinStock DOUBLE,
  EnteryDate DATETIME,
  LoginName VARCHAR(50),
  iTYPE VARCHAR(50),
  BarCode VARCHAR(100),
  ItmCod VARCHAR(100),
  ItmName VARCHAR(200),
  Iu VARCHAR(50),
  Language VARCHAR(50),
  ItmType VARCHAR(100),
  Brand VARCHAR(100),
  unit VARCHAR(50),
  Author VARCHAR(100),
  Publisher VARCHAR(100),
  WholeSeller VARCHAR(100),
  Manufacture VARCHAR(100),
  Catagory VARCHAR(100),
  SubCatagory VARCHAR(100),
  Size VARCHAR(50),
  Quality VARCHAR(50),
  PurPriceBPerComtoUS DOUBLE,
  PerCometous DOUBLE,
  PurpRICE DOUBLE,
  LocatonInv VARCHAR(100),
  SalePrice DOUBLE,
  DiscPer DOUBLE,
  Netprice DOUBLE,
  Height DOUBLE,
  Width DOUBLE,
  Gram DOUBLE,
  Frma VARCHAR(50),
  PrBundle DOUBLE,
  MinStk DOUBLE,
  OpStk DOUBLE,
  PricePerPack DOUBLE,
  TradePrice DOUBLE,
  RetailPrice DOUBLE,
  Scheme VARCHAR(100),
  Eby VARCHAR(50),
  Edate DATETIME,
  PrcStk DOUBLE DEFAULT 0,
  PRIMARY KEY (itmID),
  UNIQUE KEY (Item_Code),
  KEY (Item_Name)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Parties of the stores; departments and wards are the rows of type 'Dept', named by CName in the
-- documents. SrNo is numbered over every type and venue; unique so two saves cannot share one.
CREATE TABLE IF NOT EXISTS str_clients (
  SrNo INT NOT NULL,
  CName VARCHAR(100),
  Ph VARCHAR(50),
  ClntType VARCHAR(20),
  EntryBy VARCHAR(50),
  STRType VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (SrNo),
  KEY (CName)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Store transaction headers: the department and the party by their names. TMN, the document key,
-- is numbered as the maximum plus one; unique so two saves cannot share one.
CREATE TABLE IF NOT EXISTS STR_Transcations (
  TMN INT,
  Strtyp VARCHAR(100),
  ForDept VARCHAR(100),
  Supplier VARCHAR(100),
  VcType VARCHAR(200),
  UNIQUE KEY (TMN),
  KEY (Strtyp),
  KEY (ForDept),
  KEY (Supplier)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Store document lines; IOT: I into stock, O out of stock, N not counted.
CREATE TABLE IF NOT EXISTS str_transcations_detail (
  MnTrans INT,
  Code VARCHAR(50),
  AcpQty DOUBLE,
  IOT VARCHAR(1),
  Unit VARCHAR(200),
  UnitCode VARCHAR(200),
  Site VARCHAR(200),
  SiteCode VARCHAR(200),
  Dept VARCHAR(200),
  DeptCode VARCHAR(200),
  Floor VARCHAR(200),
  FloorCode VARCHAR(200),
  Room VARCHAR(200),
  RoomCode VARCHAR(200),
  KEY (MnTrans),
  KEY (Code, IOT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Every store document line with its header (the two tables share no column name).
CREATE OR REPLACE VIEW v_str_transcations AS
  SELECT h.*, d.* FROM STR_Transcations h INNER JOIN str_transcations_detail d ON h.TMN = d.MnTrans;

-- Main items of the general store. SrNO is numbered as the maximum plus one, hence unique.
CREATE TABLE IF NOT EXISTS str_mianitems (
  SrNO INT NOT NULL,
  Code VARCHAR(50),
  STRType VARCHAR(100),
  typ VARCHAR(50),
  AssestCatagory VARCHAR(200),
  AssestClass VARCHAR(200),
  AssestType VARCHAR(200),
  AssestCatagoryCODE VARCHAR(200),
  AssestClassCODE VARCHAR(200),
  AssestTypeCODE VARCHAR(200),
  dsable INT DEFAULT 0,
  PRIMARY KEY (SrNO),
  KEY (Code, STRType)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Items as held by each store; PrcStk is recounted from the store's lines. srno is numbered as the
-- maximum plus one over all stores, hence unique.
CREATE TABLE IF NOT EXISTS str_subitems (
  srno INT NOT NULL,
  ItmCod VARCHAR(50),
  ItmDES VARCHAR(250),
  StRType VARCHAR(100),
  PrcStk DOUBLE DEFAULT 0,
  PurchaseRate DOUBLE DEFAULT 0,
  ItmType VARCHAR(100),
  SaleRate DOUBLE DEFAULT 0,
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (srno),
  KEY (ItmCod, StRType),
  KEY (ItmDES)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Item types of the stores, by name (Hname, as str_subitems.ItmType names it) and store.
CREATE TABLE IF NOT EXISTS str_itemtypes (
  Hname VARCHAR(100),
  STRType VARCHAR(100),
  KEY (Hname)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
