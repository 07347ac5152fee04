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

-- Store documents of every kind (Ttype GRN, SIN, SRN, VC, In, Out), one header row each; the
-- department and the party by their names. TMN, the document key over all stores, and TSR, the serial
-- within type and store, are numbered as the maximum plus one; the unique keys refuse a number that
-- another workstation took meanwhile. All three stay nullable so a bare header can be written.
CREATE TABLE IF NOT EXISTS STR_Transcations (
  TMN INT,
  TSR INT,
  Ttype VARCHAR(10),
  Strtyp VARCHAR(100),
  TDT DATETIME,
  IGPNO VARCHAR(100),
  IGPDT DATETIME,
  RefNo VARCHAR(100),
  ChallNo VARCHAR(100),
  ChalDt DATETIME,
  BlNo VARCHAR(100),
  BlDt DATETIME,
  VehNo VARCHAR(50),
  Supplier VARCHAR(100),
  Descr VARCHAR(500),
  PurBy VARCHAR(100),
  ForDept VARCHAR(100),
  TtlAmnt DOUBLE,
  Tax DOUBLE,
  Disc DOUBLE,
  NtAmnt DOUBLE,
  Eby VARCHAR(50),
  Frg DOUBLE,
  Lbr DOUBLE,
  vSrnO VARCHAR(50),
  BEDNo VARCHAR(50),
  WadNo VARCHAR(100),
  HistryNo VARCHAR(50),
  VcType VARCHAR(200),
  TransCat VARCHAR(200),
  Edate DATETIME DEFAULT CURRENT_TIMESTAMP,
  UNIQUE KEY (TMN),
  UNIQUE KEY doc_serial (Ttype, Strtyp, TSR),
  KEY (Strtyp, TDT),
  KEY (ForDept),
  KEY (Supplier)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Store document lines; IOT: I into stock, O out of stock, N not counted. (MnTrans, SrNo) is no key:
-- a correction inserts the new lines on trial while the old ones are still there.
CREATE TABLE IF NOT EXISTS str_transcations_detail (
  MnTrans INT,
  SrNo INT,
  DmndNo INT,
  Code VARCHAR(50),
  ItmTyp VARCHAR(100),
  itemDesc VARCHAR(250),
  Unt VARCHAR(50),
  PrPck DOUBLE,
  SLPRIC DOUBLE,
  PurPrice DOUBLE,
  ItmDesTw VARCHAR(250),
  RcQty DOUBLE,
  RejQty DOUBLE,
  AcpQty DOUBLE,
  RATE DOUBLE,
  Amnt DOUBLE,
  ItmSrNo VARCHAR(100),
  Rmrk VARCHAR(250),
  IOT VARCHAR(1),
  sUBitmSrNo INT,
  Status VARCHAR(20),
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
  OldDmndNo INT,
  pRVSrNo INT,
  AvgPrice DOUBLE,
  Stk DOUBLE,
  StkVal DOUBLE,
  IssuVal DOUBLE(10,2),
  StkMinsAvgRate DOUBLE,
  StkMinus DOUBLE,
  StkMinusValues DOUBLE,
  KEY (MnTrans),
  KEY (Code, IOT),
  KEY (DmndNo),
  KEY (sUBitmSrNo, MnTrans, SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Every store document line with its header (the two tables share no column name).
CREATE OR REPLACE VIEW v_str_transcations AS
  SELECT h.*, d.* FROM STR_Transcations h INNER JOIN str_transcations_detail d ON h.TMN = d.MnTrans;

-- Every store document line with its store and its present item link, for the repair of the links.
CREATE OR REPLACE VIEW v_str_transcations_OKRelatn AS
  SELECT d.MnTrans, d.SrNo, d.Code, h.Strtyp, d.sUBitmSrNo, d.pRVSrNo, h.Ttype, h.TDT
  FROM STR_Transcations h INNER JOIN str_transcations_detail d ON h.TMN = d.MnTrans;

-- Main items of the general store, shared by every store: Code is the type's prefix, "-" and a serial
-- within the type. SrNO is numbered as the maximum plus one, hence unique. The asset columns stay NULL
-- until the item is classified.
CREATE TABLE IF NOT EXISTS str_mianitems (
  SrNO INT NOT NULL,
  Code VARCHAR(50),
  Description VARCHAR(250),
  Typ VARCHAR(100),
  PkUnit VARCHAR(50),
  PrPk DOUBLE,
  PurPrice DOUBLE,
  SalePrice DOUBLE,
  MinStock DOUBLE,
  CurStock DOUBLE,
  Eby VARCHAR(50),
  STRtype VARCHAR(100),
  Dsable INT DEFAULT 0,
  AssestCatagory VARCHAR(200),
  AssestClass VARCHAR(200),
  AssestType VARCHAR(200),
  AssestCatagoryCODE VARCHAR(200),
  AssestClassCODE VARCHAR(200),
  AssestTypeCODE VARCHAR(200),
  PRIMARY KEY (SrNO),
  KEY (Code, STRtype),
  KEY (Typ),
  KEY (Description)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Items as held by each store; PrcStk is the balance of the store's lines (the opening stock opStk
-- apart). srno is numbered as the maximum plus one over all stores, hence unique; a store holds one
-- row per description.
CREATE TABLE IF NOT EXISTS str_subitems (
  srno INT NOT NULL,
  MnSrNo INT,
  ItmCod VARCHAR(50),
  ItmDES VARCHAR(250),
  opStk DOUBLE,
  MinStk DOUBLE,
  PrcStk DOUBLE DEFAULT 0,
  StRType VARCHAR(100),
  Eby VARCHAR(50),
  ItmType VARCHAR(100),
  PurchaseRate DOUBLE DEFAULT 0,
  SaleRate DOUBLE DEFAULT 0,
  PrPk DOUBLE,
  Unt VARCHAR(50),
  OpRate DOUBLE,
  AvgPrice DOUBLE,
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (srno),
  UNIQUE KEY store_item (StRType, ItmDES),
  KEY (ItmCod, StRType),
  KEY (ItmDES)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Item types (heads) of each store, by name (Hname, as str_subitems.ItmType names it); Hcode is the
-- code prefix of the main items of the type. SrNo is numbered over every store as the maximum plus one.
CREATE TABLE IF NOT EXISTS STR_itemtypes (
  SrNo INT NOT NULL,
  Hname VARCHAR(100),
  Hcode VARCHAR(20),
  STRType VARCHAR(100),
  EntryBy VARCHAR(50),
  HeadFor VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (SrNo),
  KEY (Hname)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Unit names, shared by every store; SrNo numbered as the maximum plus one.
CREATE TABLE IF NOT EXISTS str_itmunits (
  SrNo INT NOT NULL,
  ItmUnit VARCHAR(50),
  Dsable INT NOT NULL DEFAULT 0,
  PRIMARY KEY (SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Purchase demands of the stores: DmNo over every store, DmSr the store's own serial, both numbered as
-- the maximum plus one and unique, so two saves cannot share one.
CREATE TABLE IF NOT EXISTS Str_DmndMstr (
  DmNo INT NOT NULL,
  DmSr INT,
  Dat DATETIME,
  MnID DOUBLE,
  Frm VARCHAR(100),
  PurBy VARCHAR(100),
  Cmnts VARCHAR(500),
  LogName VARCHAR(50),
  StrType VARCHAR(100),
  PRIMARY KEY (DmNo),
  UNIQUE KEY store_serial (StrType, DmSr)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The lines of a demand; PrByGRN, the quantity received against a line, is the pending-demand
-- report's to write.
CREATE TABLE IF NOT EXISTS str_dmnddetail (
  MnDNo INT NOT NULL,
  Srn INT NOT NULL,
  Code VARCHAR(50),
  ItmType VARCHAR(100),
  ItmD VARCHAR(250),
  Unt VARCHAR(50),
  PrPk DOUBLE,
  SlPrice DOUBLE,
  PrPrice DOUBLE,
  ReDte DATETIME,
  Inhand DOUBLE,
  DQty DOUBLE,
  Bal DOUBLE,
  Rmks VARCHAR(250),
  PrFrm VARCHAR(100),
  PrBy VARCHAR(100),
  PrFr VARCHAR(100),
  BlDte VARCHAR(50),
  BlRt DOUBLE,
  BlQty DOUBLE,
  sUBitmSrNo INT,
  PrByGRN DOUBLE DEFAULT 0,
  PRIMARY KEY (MnDNo, Srn),
  KEY (Code)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Every demand line with its header (the two tables share no column name).
CREATE OR REPLACE VIEW v_str_demand AS
  SELECT m.*, d.* FROM Str_DmndMstr m INNER JOIN str_dmnddetail d ON m.DmNo = d.MnDNo;

-- Gate passes: one header row per pass and its item lines. MnSr is one serial over every store, so
-- the lines of two stores' passes never mix; the key refuses a serial another workstation took.
CREATE TABLE IF NOT EXISTS str_gpmstr (
  MnSr INT NOT NULL,
  GPSr INT,
  GPTYP VARCHAR(50),
  ttypr VARCHAR(50),
  MR VARCHAR(100),
  Dept VARCHAR(100),
  ForS VARCHAR(50),
  TOA VARCHAR(100),
  Prid INT,
  PrdYIr VARCHAR(20),
  Cmnts VARCHAR(200),
  Eby VARCHAR(50),
  Edate DATETIME,
  StrTyp VARCHAR(100),
  UNIQUE KEY (MnSr),
  KEY (GPTYP)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS str_gpdetail (
  MainSrNo INT NOT NULL,
  SrNo INT NOT NULL,
  Particular VARCHAR(250),
  Unit VARCHAR(50),
  Qty DOUBLE,
  Stus VARCHAR(20),
  Remarks VARCHAR(250),
  UNIQUE KEY (MainSrNo, SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Short description lists kept outside the program, one list per typ: the inventory items' language,
-- type, brand, unit, category ... and the purchase orders' 'Catagory', 'Brand', 'Model', 'Distributer'.
-- The numbers are the site's own (not numbered by the server, so a site's older table can take the
-- column).
CREATE TABLE IF NOT EXISTS miscdesc (
  autoid INT NOT NULL,
  typ VARCHAR(50),
  descripton VARCHAR(255),
  PRIMARY KEY (autoid),
  KEY (typ)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The parties of the inventory and the purchase orders, filled outside the program: wholesalers and
-- manufacturers by CLTYPE; the purchase orders list by CLNAME those whose dsable is other than 1 (an
-- empty mark keeps a party off that list too). Numbered by the site.
CREATE TABLE IF NOT EXISTS Clients (
  ClientID INT NOT NULL,
  CLNAME VARCHAR(255),
  CLTYPE VARCHAR(100),
  dsable INT DEFAULT 0,
  PRIMARY KEY (ClientID),
  KEY (CLTYPE)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
