-- The surgical store's own tables (its medicines live in items, 70_stores.sql).

-- Medicine types and packing units, known everywhere by their names. The key is the maximum plus one,
-- read just before the insert; unique so two workstations cannot both take one.
CREATE TABLE IF NOT EXISTS b_medicinetype (
  CodeID INT NOT NULL,
  Item_Types VARCHAR(100),
  Enterydate DATETIME,
  LoginName VARCHAR(50),
  PRIMARY KEY (CodeID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS b_unit (
  Unit_ID INT NOT NULL,
  Unit_Name VARCHAR(100),
  Enterydate DATETIME,
  LoginName VARCHAR(50),
  PRIMARY KEY (Unit_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Parties of the surgical store (Stype 'Supplier', 'Client' or 'Patient'), known by their names;
-- nothing makes a name unique.
CREATE TABLE IF NOT EXISTS Supplier (
  Sname VARCHAR(100),
  ContactNo VARCHAR(50),
  Addrs VARCHAR(100),
  Stype VARCHAR(20),
  LogName VARCHAR(50),
  Enterydate DATETIME,
  KEY (Sname)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Lines of the goods received notes. ItemQty is the accepted quantity; the received one is
-- ItemQty + RejQty.
CREATE TABLE IF NOT EXISTS GRN_Detail (
  GRN_MainID INT NOT NULL,
  SrNo INT NOT NULL,
  ItemType VARCHAR(100),
  ItemDesc VARCHAR(200),
  ItemUnit VARCHAR(50),
  BatchNo VARCHAR(50),
  ItemExpiry DATETIME,
  ItemRate DOUBLE,
  ItemQty DOUBLE,
  Amount DOUBLE,
  ItemCode INT,
  DemandNo INT,
  RejQty DOUBLE,
  Rmark VARCHAR(200),
  PRIMARY KEY (GRN_MainID, SrNo),
  KEY (ItemDesc),
  KEY (DemandNo, ItemCode),
  KEY (ItemCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Lines of the vouchers and requisitions.
CREATE TABLE IF NOT EXISTS trancation_detail (
  MainTrans_ID INT NOT NULL,
  SrNo INT NOT NULL,
  ItemType VARCHAR(100),
  Descrption VARCHAR(200),
  Item_Unit VARCHAR(50),
  Stock DOUBLE,
  RtType VARCHAR(20),
  Rate DOUBLE,
  Qty DOUBLE,
  Amount DOUBLE,
  Pur_Rate DOUBLE,
  ItemCode INT,
  PRIMARY KEY (MainTrans_ID, SrNo),
  KEY (Descrption),
  KEY (ItemCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Medicine demands of the departments. Dno is numbered as the maximum plus one when the form is
-- cleared; the key refuses a number another workstation saved first. dSrNo, the serial typed by
-- hand, is unique.
CREATE TABLE IF NOT EXISTS demandmaster (
  Dno INT NOT NULL,
  Frm VARCHAR(100),
  Bill_Amount DOUBLE,
  Discount DOUBLE,
  Net_Amount DOUBLE,
  Cash DOUBLE,
  Credit DOUBLE,
  Cmnents VARCHAR(250),
  Entery_By VARCHAR(50),
  Entery_Date DATETIME,
  dSrNo DOUBLE,
  PRIMARY KEY (Dno),
  UNIQUE KEY (dSrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Demand lines. ItemQty is the balance the store is to purchase; PurcQty what was received against
-- the line so far (0 until the pending demands are recomputed).
CREATE TABLE IF NOT EXISTS demanddetail (
  D_MainID INT NOT NULL,
  SrNo INT NOT NULL,
  ItemType VARCHAR(100),
  ItemDesc VARCHAR(200),
  ItemUnit VARCHAR(50),
  ItemRate DOUBLE,
  ItemQty DOUBLE,
  Amount DOUBLE,
  ItemCode INT,
  Stock DOUBLE,
  DmndQty DOUBLE,
  PurcQty DOUBLE DEFAULT 0,
  PRIMARY KEY (D_MainID, SrNo),
  KEY (ItemCode)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Goods received notes. RecptNo is the maximum plus one, read again at the save; unique so two
-- workstations cannot both take one. PstStus 'No' marks a note not posted (set outside the program).
CREATE TABLE IF NOT EXISTS grn_master (
  RecptNo INT NOT NULL,
  Rdate DATETIME,
  IGP_No VARCHAR(50),
  IGP_Date DATETIME,
  Refer_No VARCHAR(100),
  Ch_No VARCHAR(50),
  Ch_Date DATETIME,
  Veh_No VARCHAR(50),
  Bill_No VARCHAR(50),
  Bill_Date DATETIME,
  Supplier VARCHAR(100),
  Descrption VARCHAR(250),
  Comments VARCHAR(250),
  Bill_Amount DOUBLE,
  Discount DOUBLE,
  Net_Amount DOUBLE,
  Cash DOUBLE,
  Credit DOUBLE,
  Entery_By VARCHAR(50),
  Entery_Date DATETIME,
  TaxAmnt DOUBLE,
  PstStus VARCHAR(10) DEFAULT 'No',
  PRIMARY KEY (RecptNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Vouchers and requisitions (VRTypes 'Voucher' or 'Requisition'), one number series and one serial
-- space: Trans_ID and PatSrNo unique.
CREATE TABLE IF NOT EXISTS trancation_master (
  Trans_ID INT NOT NULL,
  Trans_Date DATETIME,
  Trans_Type VARCHAR(10),
  ClientName VARCHAR(100),
  BillAmount DOUBLE,
  Disc DOUBLE,
  NetAmount DOUBLE,
  Cash DOUBLE,
  Credit DOUBLE,
  Coments VARCHAR(50),
  EnteryBy VARCHAR(50),
  PatSrNo VARCHAR(50),
  Bedno VARCHAR(50),
  History VARCHAR(50),
  WardNo VARCHAR(50),
  VRTypes VARCHAR(20),
  PRIMARY KEY (Trans_ID),
  UNIQUE KEY (PatSrNo),
  KEY (VRTypes, Trans_ID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The former versions of replaced goods received notes, each under an archive number of its own
-- (the maximum plus one, unique). Written before a note is replaced; read by no form.
CREATE TABLE IF NOT EXISTS del_grn_dmd_master (
  AutoDelID BIGINT NOT NULL,
  RecptNo INT,
  Rdate DATETIME,
  IGP_No VARCHAR(50),
  IGP_Date DATETIME,
  Refer_No VARCHAR(100),
  Ch_No VARCHAR(50),
  Ch_Date DATETIME,
  Veh_No VARCHAR(50),
  Bill_No VARCHAR(50),
  Bill_Date DATETIME,
  Supplier VARCHAR(100),
  Descrption VARCHAR(250),
  Comments VARCHAR(250),
  Bill_Amount DOUBLE,
  Discount DOUBLE,
  Net_Amount DOUBLE,
  CASH DOUBLE,
  Credit DOUBLE,
  Entery_By VARCHAR(50),
  Entery_Date DATETIME,
  UNIQUE KEY (AutoDelID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS del_grn_dmnd_detail (
  DelMainID BIGINT NOT NULL,
  GRN_MainID INT,
  SrNo INT NOT NULL,
  ItemType VARCHAR(100),
  ItemDesc VARCHAR(200),
  ItemUnit VARCHAR(50),
  BatchNo VARCHAR(50),
  ItemExpiry DATETIME,
  ItemRate DOUBLE,
  ItemQty DOUBLE,
  Amount DOUBLE,
  ItemCode INT,
  DemandNo INT,
  PRIMARY KEY (DelMainID, SrNo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Every note line with its header, and every voucher or requisition line with its header (the two
-- tables of each pair share no column name).
CREATE OR REPLACE VIEW v_grndetail AS
  SELECT h.*, d.* FROM grn_master h INNER JOIN GRN_Detail d ON h.RecptNo = d.GRN_MainID;
CREATE OR REPLACE VIEW v_transdetail AS
  SELECT h.*, d.* FROM trancation_master h INNER JOIN trancation_detail d ON h.Trans_ID = d.MainTrans_ID;

-- Medicines by name (Item) and item code (Cata) as kept outside the program; the item finder renames
-- a medicine here too.
CREATE TABLE IF NOT EXISTS Stock_Detail (
  SrID INT NOT NULL AUTO_INCREMENT,
  Item VARCHAR(200),
  Cata VARCHAR(50),
  PRIMARY KEY (SrID),
  KEY (Cata)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One medicine's ledger as a login session last built it: its receipt and voucher lines, numbered
-- (SrNo) with the balance after each. Rows stay after the report; a build replaces only its own
-- session's rows of the item. LedgerRowID keeps the order the rows were added in, for ties.
CREATE TABLE IF NOT EXISTS item_ledger (
  ItmType VARCHAR(100),
  ItmDesc VARCHAR(200),
  EDate VARCHAR(19),
  InvNo VARCHAR(20),
  Qty DOUBLE,
  DbCr VARCHAR(1),
  Balance DOUBLE,
  SrNo INT,
  ItmID VARCHAR(20),
  OpBalance DOUBLE,
  Etype VARCHAR(20),
  UOM VARCHAR(50),
  SessionID BIGINT,
  LedgerRowID BIGINT NOT NULL AUTO_INCREMENT,
  PRIMARY KEY (LedgerRowID),
  KEY (SessionID, ItmID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
