create table MAKER (  ID integer primary key );
alter table MAKER add  MAKER_NAME text;

create index IDX_MAKER$MAKER_NAME on MAKER(MAKER_NAME);
